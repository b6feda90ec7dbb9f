#pragma once

#include "engine/core/Event.h"

namespace Velto::Common {

/// An event without arguments that can be handed around as an object.
/// Nothing uses it; a signal without arguments that one object hands to another would be one.
class EventWrapper {
public:
    Engine::Subscription AddListener(std::function<void()> action) { return event.Subscribe(std::move(action)); }
    void RemoveListener(Engine::Subscription& subscription) { subscription.ResetAfterNotification(); }
    void Invoke() const { event.Invoke(); }

private:
    Engine::Event<> event;
};

}  // namespace Velto::Common
