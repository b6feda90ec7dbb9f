/*
 * Holds a level result in one of three states: none, lost or won. The subscription made in
 * Initialize overwrites it with each new result, and it stays until Clear is called.
 */
#pragma once

#include "engine/inject/SignalBus.h"
#include "foundation/scenes/IsGameplayTutorialChecker.h"
#include "foundation/signals/LevelSignals.h"

namespace Quarn::Pellando {

/// Keeps the last result, outside the tutorial, until an offer has answered it.
class FirstLevelResultStorage : public Engine::IInitializable {
public:
    void Initialize() override {
        results = signalBus->Subscribe<LevelSaveResultSignal>([this](const LevelSaveResultSignal& result) {
            // A result from the tutorial is skipped and leaves an earlier one in place.
            if (!isGameplayTutorialChecker->Check()) {
                isSuccess = result.isSuccess;
            }
        });
    }

    // Reading does not use the result up; the reader has to call Clear.
    std::optional<bool> IsSuccess() const { return isSuccess; }
    void Clear() { isSuccess.reset(); }

private:
    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<IsGameplayTutorialChecker> isGameplayTutorialChecker;
    std::optional<bool> isSuccess;
    Engine::Subscription results;
};

}  // namespace Quarn::Pellando
