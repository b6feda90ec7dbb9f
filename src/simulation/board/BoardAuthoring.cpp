#include "simulation/board/BoardAuthoring.h"

#include "foundation/signals/SimulationSignals.h"
#include "simulation/board/BoardConfig.h"
#include "simulation/board/BoardMover.h"
#include "simulation/ground/GroundComponents.h"

namespace Quarn::Pellando {

using Engine::Shape;
using Engine::Vec3;

ENGINE_COMPONENT(GroundTagAuthoring);
ENGINE_COMPONENT(BoardAuthoring);

Engine::Entity BoardPieceAuthoring::AddPiece(const Shape& shape) {
    const Engine::Collider collider{shape, {.belongsTo = category}, friction, restitution};
    return pieces.emplace_back(world->Create(BoardTag{}, Engine::Pose{GetObject().Position()}, collider));
}

void BoardPieceAuthoring::OnDestroy() {
    for (const Engine::Entity piece : pieces) {
        world->Destroy(piece);
    }
}

void GroundTagAuthoring::Awake() {
    world->Add<GroundTag>(AddPiece(Shape::HalfSpace({0, 1, 0}, 0)));
}

void BoardAuthoring::Awake() {
    GetObject().SetLocalScale({boardConfig->width, GetObject().LocalScale().y, boardConfig->height});
    for (const Vec3 inward : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, -1), Vec3(0, -1, 0)}) {
        AddPiece(Shape::HalfSpace(inward, -glm::dot(glm::abs(inward), InnerExtents())));
    }
}

void BoardAuthoring::Start() {
    signalBus->Fire(BoardSizeSignal{boardConfig->width, boardConfig->height});
}

void BoardAuthoring::LateUpdate() {
    GetObject().SetPosition(world->Get<Engine::Pose>(pieces.front()).position);
}

}  // namespace Quarn::Pellando
