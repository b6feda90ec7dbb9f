/*
 * Routes each signal by its type to the handlers of one channel. Subscribing and firing look for
 * that channel in this bus and then upwards, so both reach the same one when they start from the
 * same bus.
 */
#include "engine/inject/SignalBus.h"

#include "engine/core/Log.h"

#include <stdexcept>

namespace Engine {

void SignalBus::Declare(TypeId signal, Subscriber subscriber) {
    // Only this bus is checked, so a child may declare a type that its parent has; its own channel
    // then hides the parent's.
    if (!channels.try_emplace(signal, Channel{subscriber}).second) {
        throw std::logic_error(fmt::format("Signal {} is declared twice in one scope", signal.Name()));
    }
}

Subscription SignalBus::Subscribe(TypeId signal, std::function<void(const void*)> handler) {
    return ChannelOf(signal).handlers.Subscribe(std::move(handler));
}

void SignalBus::Fire(TypeId type, const void* signal) {
    const Channel& channel = ChannelOf(type);
    if (channel.subscriber == Subscriber::Required && !channel.handlers.HasListeners()) {
        throw std::logic_error(fmt::format("Signal {} was fired without a subscriber", type.Name()));
    }
    channel.handlers.ForEachListener([signal](const auto& handler) { CallLogged([&] { handler(signal); }); });
}

SignalBus::Channel& SignalBus::ChannelOf(TypeId signal) {
    if (const auto found = channels.find(signal); found != channels.end()) {
        return found->second;
    }
    if (!parent) {
        throw std::logic_error(fmt::format("Signal {} is not declared", signal.Name()));
    }
    return parent->ChannelOf(signal);
}

}  // namespace Engine
