#pragma once

#include "engine/core/Math.h"
#include "engine/inject/Injected.h"

namespace Engine {
class World;
}

namespace Quarn::Pellando {

/// The entity is a piece of the board and moves with it.
struct BoardTag {};

/// Moves the board in and out of view.
class BoardMover {
public:
    void Move(Engine::Vec3 toPoint, float duration);
    void MoveImmediate(Engine::Vec3 point);

private:
    Engine::Injected<Engine::World> world;
};

}  // namespace Quarn::Pellando
