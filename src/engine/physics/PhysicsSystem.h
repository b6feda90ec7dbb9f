#pragma once

#include "engine/ecs/System.h"
#include "engine/physics/Body.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {

/// Two colliders that touched during a step.
struct CollisionEvent {
    Entity a;
    Entity b;

    auto operator<=>(const CollisionEvent&) const = default;
};

/// The first collider in the way of a cast.
struct CastHit {
    Entity entity;
    Vec3 position{0};
};

class PhysicsTrace;

/// Moves a world's bodies by one fixed step; add it to UpdateGroup::Physics.
///
/// The components are the truth: whatever other systems write to a Pose or a RigidBody is picked up by the next step.
/// Casts see the colliders as of the last step, so a hit may name an entity that has been destroyed since.
class PhysicsSystem : public System {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    std::optional<CastHit> CastRay(Vec3 from, Vec3 to, const CollisionFilter& filter) const;
    std::optional<CastHit> CastSphere(Vec3 from, Vec3 to, float radius, const CollisionFilter& filter) const;

    /// The pairs that touched in the last step, each once. Bullet finds contacts before it moves the bodies, so a
    /// touch that the step's last move made is listed only after the next step.
    const std::vector<CollisionEvent>& Collisions() const { return collisions; }
    /// Whether the two bodies touch where the last step has left them; false when either has none.
    bool AreTouching(Entity a, Entity b) const;

    /// Whether every body has fallen asleep. Steps then cost next to nothing.
    bool IsAtRest() const { return atRest; }

    /// Tells `trace` of every call made on Bullet from now on; null stops it. Set it before the first step to hear
    /// everything.
    void SetTrace(PhysicsTrace* trace);

private:
    struct Backend;

    void OnUpdate() override;
    void DropLostBodies();
    void ImportBodies();
    void Simulate();
    void ExportBodies();

    std::unique_ptr<Backend> backend;
    std::vector<CollisionEvent> collisions;
    bool atRest = true;
};

}  // namespace Engine
