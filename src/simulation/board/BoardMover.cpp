/*
 * Brings all BoardTag pieces to one common position, either over time or at once.
 */
#include "simulation/board/BoardMover.h"

#include "engine/ecs/Pose.h"
#include "engine/ecs/World.h"
#include "simulation/motion/MotionComponents.h"

namespace Quarn::Pellando {

void BoardMover::Move(Engine::Vec3 toPoint, float duration) {
    world->ForEach<Engine::Pose>(Engine::With<BoardTag>(), [&](Engine::Entity piece, const Engine::Pose& pose) {
        // One target suits all pieces, because the distances between the planes lie in their
        // shapes and not in their poses.
        world->Add(piece, MoveToDurationComponent{pose.position, toPoint, duration});
    });
}

void BoardMover::MoveImmediate(Engine::Vec3 point) {
    world->ForEach<Engine::Pose>(Engine::With<BoardTag>(), [&](Engine::Entity piece, Engine::Pose& pose) {
        world->Remove<MoveToDurationComponent>(piece);  // or a board that is still coming in would return
        pose.position = point;
    });
}

}  // namespace Quarn::Pellando
