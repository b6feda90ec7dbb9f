#include "velto/common/updates/EventQueueInvoker.h"

namespace Velto::Common {

void EventQueueInvoker::Enqueue(std::function<void()> action) {
    if (action) {
        const std::scoped_lock lock(mutex);
        queue.push_back(std::move(action));
    }
}

void EventQueueInvoker::UpdateManually(float) {
    while (const auto action = TakeNext()) {
        action();
    }
}

std::function<void()> EventQueueInvoker::TakeNext() {
    const std::scoped_lock lock(mutex);
    if (queue.empty()) {
        return nullptr;
    }
    auto action = std::move(queue.front());
    queue.pop_front();
    return action;
}

}  // namespace Velto::Common
