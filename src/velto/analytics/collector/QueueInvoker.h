#pragma once

#include <deque>
#include <functional>

namespace Velto::Analytics {

/// Spreads work over the frames of the main thread, one action each, so that a backlog causes no hitch.
class QueueInvoker {
public:
    void ExecuteInUpdate(std::function<void()> action) { eventsQueue.push_back(std::move(action)); }

    void Update() {
        if (!eventsQueue.empty()) {
            const auto action = std::move(eventsQueue.front());
            eventsQueue.pop_front();
            action();
        }
    }

private:
    std::deque<std::function<void()>> eventsQueue;
};

}  // namespace Velto::Analytics
