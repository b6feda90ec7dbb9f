#include "level/presentation/flying/MovingObjectSpawner.h"

#include "ui/windows/flying/MovingObjectsWindow.h"
#include "velto/gui/windows/WindowsContainer.h"

namespace Quarn::Pellando {

MovingObject* MovingObjectSpawner::Spawn(Engine::Vec2 position) {
    const auto* window = windowsContainer->TryGetWindow<MovingObjectsWindow>();
    if (window == nullptr) {
        return nullptr;
    }
    MovingObject& icon = movingObjectPool->Spawn();
    icon.GetObject().SetParent(window->GetObject());
    icon.RectTransform().SetAnchoredPosition(position);
    return &icon;
}

}  // namespace Quarn::Pellando
