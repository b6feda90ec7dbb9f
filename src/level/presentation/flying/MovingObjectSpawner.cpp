/*
 * Takes a star from the pool and places it in its window. The window is looked up first, so no
 * icon leaves the pool when there is none to show it.
 */
#include "level/presentation/flying/MovingObjectSpawner.h"

#include "velto/gui/windows/WindowType.h"
#include "velto/gui/windows/WindowsContainer.h"

namespace Quarn::Pellando {

class MovingObjectsWindow;

MovingObject* MovingObjectSpawner::Spawn(Engine::Vec2 position) {
    const auto* window = windowsContainer->TryGetWindow(Velto::GUI::WindowType<MovingObjectsWindow>);
    if (window == nullptr) {
        return nullptr;
    }
    MovingObject& icon = movingObjectPool->Spawn();
    icon.GetObject().SetParent(window->GetObject());
    // Comes after SetParent, since an anchored position is relative to the parent's rectangle.
    icon.RectTransform().SetAnchoredPosition(position);
    return &icon;
}

}  // namespace Quarn::Pellando
