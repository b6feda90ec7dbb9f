#pragma once

namespace Quarn::Pellando {

/// Counts the failed requests of the loading. All stages share one, so that once the backend has proved
/// to be out of reach the later ones give up at their first failure.
class RequestFailTryCounter {
public:
    static constexpr int MaxTries = 3;

    /// Counts a failure, and answers whether it is time to give up.
    bool FailTry() { return ++currentTry >= MaxTries; }

    void Reset() { currentTry = 0; }

private:
    int currentTry = 0;
};

}  // namespace Quarn::Pellando
