#include "engine/core/Event.h"

#include <algorithm>
#include <utility>

namespace Engine {

bool Detail::ListenerList::HasListeners() const {
    return std::ranges::any_of(listeners, &Listener::listed);
}

void Detail::ListenerList::Add(std::shared_ptr<Listener> listener) {
    listeners = Snapshot();
    listeners.push_back(std::move(listener));
}

std::vector<std::shared_ptr<Detail::Listener>> Detail::ListenerList::Snapshot() const {
    std::vector<std::shared_ptr<Listener>> snapshot;
    snapshot.reserve(listeners.size());
    std::ranges::copy_if(listeners, std::back_inserter(snapshot), &Listener::listed);
    return snapshot;
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Reset();
        listener = std::move(other.listener);
    }
    return *this;
}

void Subscription::Reset() {
    if (const auto entry = std::exchange(listener, {}).lock()) {
        entry->listed = false;
        entry->callable = false;
    }
}

void Subscription::ResetAfterNotification() {
    if (const auto entry = std::exchange(listener, {}).lock()) {
        entry->listed = false;
    }
}

void Subscriptions::operator+=(Subscription subscription) {
    std::erase_if(subscriptions, [](const Subscription& held) { return !held; });
    subscriptions.push_back(std::move(subscription));
}

}  // namespace Engine
