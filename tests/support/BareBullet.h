#pragma once

#include "engine/ecs/World.h"
#include "engine/physics/PhysicsTrace.h"

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <variant>
#include <vector>

namespace Testing {

/// One call that the physics made on Bullet, with its arguments.
namespace BulletCall {
struct Added {
    Engine::Entity entity;
    Engine::Collider collider;
    btRigidBody::btRigidBodyConstructionInfo info;
};
struct Removed {
    Engine::Entity entity;
};
struct SolverRenewed {};
struct AllWoken {};
struct Placed {
    Engine::Entity entity;
    btTransform pose;
};
struct Launched {
    Engine::Entity entity;
    btVector3 linear;
    btVector3 angular;
    btVector3 gravity;
};
struct Shifted {
    Engine::Entity entity;
    btVector3 origin;
};
struct Stepped {
    btScalar seconds;
};
using Any = std::variant<Added, Removed, SolverRenewed, AllWoken, Placed, Launched, Shifted, Stepped>;
}  // namespace BulletCall

/// Keeps every call that a PhysicsSystem makes on Bullet, in order.
class BulletRecording : public Engine::PhysicsTrace {
public:
    const std::vector<BulletCall::Any>& Calls() const { return calls; }

    void Added(Engine::Entity entity, const Engine::Collider& collider,
               const btRigidBody::btRigidBodyConstructionInfo& info) override;
    void Removed(Engine::Entity entity) override;
    void SolverRenewed() override;
    void AllWoken() override;
    void Placed(Engine::Entity entity, const btTransform& pose) override;
    void Launched(Engine::Entity entity, const btVector3& linear, const btVector3& angular,
                  const btVector3& gravity) override;
    void Shifted(Engine::Entity entity, const btVector3& origin) override;
    void Stepped(btScalar seconds) override;

private:
    std::vector<BulletCall::Any> calls;
};

/// Bullet alone, set up as the engine sets it up, making the calls that the physics made and nothing else: no casts, no
/// contact lists, no components. Given the same calls from the start, it ends in the same state, bit for bit.
class BareBullet {
public:
    /// Begins with `start` replayed.
    explicit BareBullet(std::span<const BulletCall::Any> start = {});
    ~BareBullet();
    BareBullet(const BareBullet&) = delete;
    BareBullet& operator=(const BareBullet&) = delete;

    void Replay(std::span<const BulletCall::Any> calls);

    /// Changes with every bit of where every moving body is and how it is turned; equal to `BodiesHash` of the world
    /// whose calls were replayed.
    std::uint64_t Hash() const;
    /// Pairs of bodies whose shapes are near enough to be tested in detail, after the last step.
    int ContactPairs() const { return dispatcher.getNumManifolds(); }

private:
    struct Body : btRigidBody {
        Body(const Engine::Collider& collider, const btRigidBodyConstructionInfo& info)
            : btRigidBody(info), collider(collider) {}

        Engine::Collider collider;  // keeps the shape alive and holds the filter
    };

    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
    };

    void Make(const BulletCall::Added& call);
    void Make(const BulletCall::Removed& call);
    void Make(const BulletCall::SolverRenewed& call);
    void Make(const BulletCall::AllWoken& call);
    void Make(const BulletCall::Placed& call);
    void Make(const BulletCall::Launched& call);
    void Make(const BulletCall::Shifted& call);
    void Make(const BulletCall::Stepped& call);

    std::map<Engine::Entity, Body> bodies;  // first, because the dynamics world still touches them as it goes
    PairFilter pairFilter;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btAxisSweep3 broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    btDiscreteDynamicsWorld dynamics;
};

/// The same hash as `BareBullet::Hash`, of the poses of the world's moving bodies.
std::uint64_t BodiesHash(Engine::World& world);

/// Takes `BodiesHash` after every physics update, before other systems move the bodies by hand: what Bullet holds.
/// Add it to the group of the PhysicsSystem, after it.
class BodiesAfterStep : public Engine::System {
public:
    std::uint64_t Hash() const { return hash; }

private:
    void OnUpdate() override { hash = BodiesHash(GetWorld()); }

    std::uint64_t hash = 0;
};

}  // namespace Testing
