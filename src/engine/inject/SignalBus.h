#pragma once

#include "engine/core/Event.h"
#include "engine/core/TypeId.h"

#include <map>

namespace Engine {

/// Delivers signals, which are plain structs, to whoever subscribed to their type, before `Fire` returns.
/// A handler's exception is logged and does not keep the signal from the others.
class SignalBus {
public:
    enum class Subscriber { Optional, Required };

    /// A scene's bus shares the signals of the bus above it, and can declare further ones.
    explicit SignalBus(SignalBus* parent = nullptr) : parent(parent) {}

    template <class... Signals>
    void Declare(Subscriber subscriber = Subscriber::Optional) {
        (Declare(TypeId::Of<Signals>(), subscriber), ...);
    }

    /// The handler takes the signal, or nothing.
    template <class Signal, class Handler>
    Subscription Subscribe(Handler handler) {
        return Subscribe(TypeId::Of<Signal>(), [handler = std::move(handler)](const void* signal) mutable {
            CallLoosely(handler, *static_cast<const Signal*>(signal));
        });
    }

    template <class Signal, class Owner, class Method>
    Subscription Subscribe(Owner* owner, Method method) {
        return Subscribe<Signal>(std::bind_front(method, owner));
    }

    /// The signal is the one that the method takes: `Subscribe(this, &ComboCounter::OnMerge)`.
    template <class Owner, class Class, class Signal>
    Subscription Subscribe(Owner* owner, void (Class::*method)(const Signal&)) {
        return Subscribe<Signal>(std::bind_front(method, owner));
    }

    /// `Fire<TimeIsUp>()` or `Fire(FpsSignal{60})`.
    template <class Signal>
    void Fire(const Signal& signal = {}) {
        Fire(TypeId::Of<Signal>(), &signal);
    }

private:
    struct Channel {
        Subscriber subscriber;
        Event<const void*> handlers = {};
    };

    void Declare(TypeId signal, Subscriber subscriber);
    Subscription Subscribe(TypeId signal, std::function<void(const void*)> handler);
    void Fire(TypeId type, const void* signal);
    Channel& ChannelOf(TypeId signal);

    SignalBus* parent;
    std::map<TypeId, Channel> channels;
};

}  // namespace Engine
