#pragma once

#include "engine/core/Handle.h"

#include <deque>

namespace Velto::ServerApi {

/// Runs requests one at a time, first in, first out.
class RequestQueue : public Engine::Tracked {
public:
    /// Starts a request, and calls `finished` exactly once, at once or later, whatever becomes of it.
    using Request = std::function<void(std::function<void()> finished)>;

    void AddToQueue(Request request);

private:
    void KickQueue();

    std::deque<Request> queued;
    bool busy = false;
};

}  // namespace Velto::ServerApi
