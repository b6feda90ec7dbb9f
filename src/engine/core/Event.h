#pragma once

#include <atomic>
#include <concepts>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

/// Calls a callback with the arguments, or without them if it takes none.
template <class Callback, class... Args>
decltype(auto) CallLoosely(Callback& callback, Args&&... args) {
    if constexpr (std::invocable<Callback&, Args...>) {
        return std::invoke(callback, std::forward<Args>(args)...);
    } else {
        return std::invoke(callback);
    }
}

namespace Detail {

struct Listener {
    std::atomic<bool> listed = true;    // later notifications include it
    std::atomic<bool> callable = true;  // a notification that is under way may still call it
};

/// The part of an event that does not depend on its arguments. Subscribing and unsubscribing may happen on any
/// thread at once: the list is never changed, only replaced by a new one, and a replacement that another thread
/// got in before is tried again.
class ListenerList {
public:
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    ListenerList() = default;
    ListenerList(ListenerList&& other) noexcept : listeners(other.listeners.exchange({})) {}
    ListenerList& operator=(ListenerList&& other) noexcept;

    bool HasListeners() const;

protected:
    void Add(std::shared_ptr<Listener> listener);
    Listeners Snapshot() const;

private:
    std::atomic<std::shared_ptr<const Listeners>> listeners;
};

}  // namespace Detail

/// Keeps a listener subscribed. Once it is reset, replaced or destroyed, no notification that begins after it calls
/// the listener, nor one under way on the same thread. A call already running on another thread is not waited for.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Detail::Listener> listener) : listener(std::move(listener)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { Reset(); }

    void Reset();

    /// Like `Reset`, except that a notification already under way still reaches the listener.
    void ResetAfterNotification();

    explicit operator bool() const { return !listener.expired(); }

private:
    std::weak_ptr<Detail::Listener> listener;
};

/// Several subscriptions that end together.
class Subscriptions {
public:
    void operator+=(Subscription subscription);
    void Clear() { subscriptions.clear(); }

private:
    std::vector<Subscription> subscriptions;
};

/// A multicast event. Listeners run in the order of subscribing, and may subscribe, unsubscribe or
/// destroy the event while being called; one that is added meanwhile first hears the next notification.
template <class... Args>
class Event : public Detail::ListenerList {
public:
    /// The listener takes the event's arguments, or none.
    template <class Callback>
    Subscription Subscribe(Callback callback) {
        auto entry = std::make_shared<Entry>();
        entry->callback = [callback = std::move(callback)](Args... args) mutable { CallLoosely(callback, args...); };
        Add(entry);
        return Subscription(entry);
    }

    template <class Owner, class Method>
    Subscription Subscribe(Owner* owner, Method method) {
        return Subscribe(std::bind_front(method, owner));
    }

    /// A listener's exception ends the notification and reaches the caller.
    void Invoke(Args... args) const {
        ForEachListener([&](const auto& callback) { callback(args...); });
    }

    /// Hands each listener to `visit`, for callers that want a say in how it is called.
    template <class Visitor>
    void ForEachListener(Visitor visit) const {
        for (const auto& listener : Snapshot()) {
            if (listener->callable) {
                visit(static_cast<const Entry&>(*listener).callback);
            }
        }
    }

private:
    struct Entry : Detail::Listener {
        std::function<void(Args...)> callback;
    };
};

}  // namespace Engine
