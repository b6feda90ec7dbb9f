/*
 * Empties the window by handing each icon below it back to the pool resolved for that icon's type.
 */
#include "ui/windows/flying/MovingObjectsWindow.h"

#include "level/presentation/flying/MovingObject.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(MovingObjectsWindow);

void MovingObjectsWindow::Clear() {
    for (MovingObject* icon : GetObject().GetComponentsInChildren<MovingObject>()) {
        GetObject().Scope().Resolve<MovingObjectPool>(icon->Type()).Despawn(*icon);
    }
}

}  // namespace Quarn::Pellando
