/*
 * Builds the floor, the drag surface and the tray's fence out of half-space colliders in the
 * simulation world. Each scene object keeps its entities in pieces and destroys them when it is
 * destroyed itself. The tray turns BoardConfig into its own scale, derives the fence from that,
 * and then follows the pose of its first piece.
 */
#include "simulation/board/BoardAuthoring.h"

#include "foundation/signals/SimulationSignals.h"
#include "simulation/board/BoardConfig.h"
#include "simulation/board/BoardMover.h"
#include "simulation/ground/GroundComponents.h"

namespace Quarn::Pellando {

using Engine::Shape;
using Engine::Vec3;

namespace {

// Four walls and the lid, in the order of the board's pieces.
constexpr std::array Inwards{Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, -1), Vec3(0, -1, 0)};

}  // namespace

ENGINE_COMPONENT(GroundTagAuthoring);
ENGINE_COMPONENT(DragSurfaceAuthoring);
ENGINE_COMPONENT(BoardAuthoring);

Engine::Entity BoardPieceAuthoring::AddPiece(const Shape& shape) {
    const Engine::Collider collider{
        shape, {.belongsTo = category, .collidesWith = collidesWith}, friction, restitution};
    // The BoardTag is what lets BoardMover find the piece.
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

void DragSurfaceAuthoring::Awake() {
    AddPiece(Shape::HalfSpace({0, 1, 0}, height));
}

void BoardAuthoring::Awake() {
    // Must come before the fence, as InnerExtents multiplies by the local scale set here.
    TakeSize();
    for (std::size_t side = 0; side < Inwards.size(); ++side) {
        AddPiece(Fence(side));
    }
    Keep(signalBus->Subscribe<PlayAreaChangedSignal>([this] { Refit(); }));
}

void BoardAuthoring::Start() {
    signalBus->Fire(BoardSizeSignal{boardConfig->width, boardConfig->height});
}

void BoardAuthoring::TakeSize() {
    GetObject().SetLocalScale({boardConfig->width, GetObject().LocalScale().y, boardConfig->height});
}

Shape BoardAuthoring::Fence(std::size_t side) const {
    const Vec3 inward = Inwards[side];
    // The absolute normal picks the extent along its axis. For extents of (3, 2, 5), the normal
    // (1, 0, 0) gives a wall at x = -3, and (0, -1, 0) a lid at y = 2.
    return Shape::HalfSpace(inward, -glm::dot(glm::abs(inward), InnerExtents()));
}

void BoardAuthoring::Refit() {
    TakeSize();
    for (std::size_t side = 0; side < pieces.size(); ++side) {
        // The copy keeps the piece's pose and the move that BoardMover may have started; only its plane moves.
        const Engine::Entity piece = world->Instantiate(pieces[side]);
        world->Get<Engine::Collider>(piece).shape = Fence(side);
        // The copy takes over the same slot, since the index into pieces also selects the normal
        // in Inwards.
        world->Destroy(std::exchange(pieces[side], piece));
    }
    // Sent last, because BoardFraming reads InnerExtents when it hears this.
    signalBus->Fire(BoardSizeSignal{boardConfig->width, boardConfig->height});
}

void BoardAuthoring::LateUpdate() {
    GetObject().SetPosition(world->Get<Engine::Pose>(pieces.front()).position);
}

}  // namespace Quarn::Pellando
