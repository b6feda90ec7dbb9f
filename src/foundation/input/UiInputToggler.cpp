/*
 * Passes the switch on to the holder's event system and keeps no state here, so `IsEnabled` also
 * reflects changes made elsewhere.
 */
#include "foundation/input/UiInputToggler.h"

#include "engine/canvas/input/EventSystem.h"
#include "velto/common/EventSystemHolder.h"

namespace Quarn::Pellando {

void UiInputToggler::SetEnabled(bool isEnabled) {
    eventSystemHolder->EventSystem().SetEnabled(isEnabled);
}

bool UiInputToggler::IsEnabled() const {
    return eventSystemHolder->EventSystem().IsEnabled();
}

}  // namespace Quarn::Pellando
