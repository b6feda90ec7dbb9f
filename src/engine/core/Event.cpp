/*
 * Keeps an event's listeners in a shared list that is replaced rather than changed, and ends
 * subscriptions by clearing flags. A subscription points weakly at its entry, which stays in the
 * list until the next `Add` copies the list without it. Notifications walk a snapshot, so neither
 * step disturbs them.
 */
#include "engine/core/Event.h"

#include <algorithm>
#include <utility>

namespace Engine {

namespace {

Detail::ListenerList::Listeners Listed(const Detail::ListenerList::Listeners* listeners) {
    Detail::ListenerList::Listeners listed;
    if (listeners) {
        listed.reserve(listeners->size());
        std::ranges::copy_if(*listeners, std::back_inserter(listed),
                             [](const auto& listener) { return listener->listed.load(); });
    }
    return listed;
}

}  // namespace

Detail::ListenerList& Detail::ListenerList::operator=(ListenerList&& other) noexcept {
    if (this != &other) {
        listeners.store(other.listeners.exchange({}));
    }
    return *this;
}

bool Detail::ListenerList::HasListeners() const {
    const auto current = listeners.load();
    return current && std::ranges::any_of(*current, [](const auto& listener) { return listener->listed.load(); });
}

void Detail::ListenerList::Add(std::shared_ptr<Listener> listener) {
    // Those that have left are dropped on the way.
    std::shared_ptr<const Listeners> current = listeners.load();
    std::shared_ptr<const Listeners> next;
    // When another thread got in first, the exchange loads that thread's list into `current`, and
    // the next round builds on it, so no listener is lost.
    do {
        auto grown = std::make_shared<Listeners>(Listed(current.get()));
        grown->push_back(listener);
        next = std::move(grown);
    } while (!listeners.compare_exchange_weak(current, next));
}

Detail::ListenerList::Listeners Detail::ListenerList::Snapshot() const {
    return Listed(listeners.load().get());
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // Overwriting the pointer alone would leave the old listener subscribed, with nothing left
        // to end it.
        Reset();
        listener = std::move(other.listener);
    }
    return *this;
}

void Subscription::Reset() {
    if (const auto entry = std::exchange(listener, {}).lock()) {
        entry->listed = false;
        // `ForEachListener` reads this just before each call, so snapshots taken earlier skip the
        // listener too.
        entry->callable = false;
    }
}

void Subscription::ResetAfterNotification() {
    if (const auto entry = std::exchange(listener, {}).lock()) {
        entry->listed = false;
    }
}

void Subscriptions::operator+=(Subscription subscription) {
    // A subscription whose entry is gone, as after its event was destroyed, would otherwise pile
    // up here.
    std::erase_if(subscriptions, [](const Subscription& held) { return !held; });
    subscriptions.push_back(std::move(subscription));
}

}  // namespace Engine
