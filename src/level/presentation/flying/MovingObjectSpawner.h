#pragma once

#include "level/presentation/flying/MovingObject.h"

namespace Velto::GUI {
class WindowsContainer;
}

namespace Quarn::Pellando {

/// Puts flying stars into the window that they fly in.
class MovingObjectSpawner {
public:
    /// An icon at that anchored position; none while the window is closed.
    MovingObject* Spawn(Engine::Vec2 position);

private:
    Engine::Injected<Velto::GUI::WindowsContainer> windowsContainer;
    Engine::Injected<MovingObjectPool> movingObjectPool{MovingObjectType::Star};
};

}  // namespace Quarn::Pellando
