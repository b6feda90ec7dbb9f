/*
 * Makes itself a raycast target on construction, so taps stop at it.
 */
#include "velto/gui/components/RaycastCatcher.h"

namespace Velto::GUI {

ENGINE_COMPONENT(RaycastCatcher);

RaycastCatcher::RaycastCatcher() {
    SetRaycastTarget(true);
}

}  // namespace Velto::GUI
