#pragma once

namespace Engine {
class EventSystem;
}

namespace Velto::Common {

/// Hands out the event system of the interface.
class EventSystemHolder {
public:
    explicit EventSystemHolder(Engine::EventSystem& eventSystem) : eventSystem(eventSystem) {}

    Engine::EventSystem& EventSystem() const { return eventSystem; }

private:
    Engine::EventSystem& eventSystem;
};

}  // namespace Velto::Common
