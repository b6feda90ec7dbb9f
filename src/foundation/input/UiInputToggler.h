#pragma once

#include "engine/inject/Injected.h"

namespace Velto::Common {
class EventSystemHolder;
}

namespace Quarn::Pellando {

/// Switches all input to the interface off and on. Calls are not counted: the last one holds.
class UiInputToggler {
public:
    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }
    void SetEnabled(bool isEnabled);
    bool IsEnabled() const;

private:
    Engine::Injected<Velto::Common::EventSystemHolder> eventSystemHolder;
};

}  // namespace Quarn::Pellando
