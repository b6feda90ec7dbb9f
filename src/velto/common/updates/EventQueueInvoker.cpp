#include "velto/common/updates/EventQueueInvoker.h"

namespace Velto::Common {

void EventQueueInvoker::Enqueue(std::function<void()> action) {
    if (!action) {
        return;
    }
    const std::scoped_lock lock(mutex);
    if (!enabled) {
        updater->Register(*this);
        enabled = true;
    }
    queue.push_back(std::move(action));
}

void EventQueueInvoker::UpdateManually(float) {
    while (const auto action = TakeNext()) {
        action();
    }
}

std::function<void()> EventQueueInvoker::TakeNext() {
    const std::scoped_lock lock(mutex);
    if (queue.empty()) {
        // Under the same lock as `Enqueue`, so an action that comes now registers the invoker again; as the
        // dispatcher drains removals first, it then stays registered.
        if (enabled) {
            updater->Unregister(*this);
            enabled = false;
        }
        return nullptr;
    }
    auto action = std::move(queue.front());
    queue.pop_front();
    return action;
}

}  // namespace Velto::Common
