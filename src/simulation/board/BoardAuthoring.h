#pragma once

#include "engine/ecs/World.h"
#include "engine/inject/SignalBus.h"
#include "engine/physics/Body.h"
#include "engine/scene/Component.h"

namespace Quarn::Pellando {

struct BoardConfig;

/// A scene object that puts unseen, solid pieces of the board into the simulation for as long as it exists.
class BoardPieceAuthoring : public Engine::Component {
protected:
    Engine::Entity AddPiece(const Engine::Shape& shape);

    Engine::Injected<Engine::World> world;
    std::vector<Engine::Entity> pieces;

private:
    void OnDestroy() override;

    std::uint32_t category = 0;        // physics category bits
    std::uint32_t collidesWith = ~0u;  // the categories that it meets
    float friction = 1;
    float restitution = 1;

    ENGINE_FIELDS(BoardPieceAuthoring, (Engine::Component), category, collidesWith, friction, restitution);
};

/// The floor.
class GroundTagAuthoring : public BoardPieceAuthoring {
    void Awake() override;

    ENGINE_FIELDS(GroundTagAuthoring, (BoardPieceAuthoring));
};

/// What the pointer drags on: a plane at the height at which a held unit rides, met only by the drag's ray. A unit
/// steered to where the ray through the pointer meets it is under the pointer anywhere on the board, however the
/// camera looks at that spot.
class DragSurfaceAuthoring : public BoardPieceAuthoring {
    void Awake() override;

    float height = 0;  // world units above the floor

    ENGINE_FIELDS(DragSurfaceAuthoring, (BoardPieceAuthoring), height);
};

/// The tray: takes the size in BoardConfig, fences the units in with four walls and a lid, and goes wherever
/// BoardMover takes those. Takes the size again when the play area changes.
class BoardAuthoring : public BoardPieceAuthoring {
public:
    /// Half the width, the whole height and half the depth of the room inside the fence.
    Engine::Vec3 InnerExtents() const { return innerExtents * GetObject().LocalScale(); }

private:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    void TakeSize();
    void Refit();
    Engine::Shape Fence(std::size_t side) const;

    Engine::Injected<BoardConfig> boardConfig;
    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Vec3 innerExtents{0};  // before scaling

    ENGINE_FIELDS(BoardAuthoring, (BoardPieceAuthoring), innerExtents);
};

}  // namespace Quarn::Pellando
