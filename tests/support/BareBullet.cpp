/*
 * Records the calls made on Bullet and replays them on a world of its own, to compare the two by
 * hash. BulletRecording appends each call with its arguments to one list; BareBullet visits the
 * list in order and makes each call again on its own bodies. The outcome depends on that order and
 * on equal settings, so a replay has to begin with the first call. Both hashes go through PoseHash
 * and take bodies in entity order, which makes them comparable.
 */
#include "tests/support/BareBullet.h"

#include <bit>

namespace Testing {

using Engine::Entity;

namespace {

// The engine's settings of Bullet's world. The bodies' own settings come with the calls.
constexpr float WorldRadius = 100;
constexpr int MaxBodies = 2048;
constexpr float SleepSeconds = 0.5f;

// Depends on the order of the values as well as on their bits, so even 0 and -0 give different
// results. The cast needs btScalar to be a 32-bit float.
class PoseHash {
public:
    void Add(const btVector3& position, const btQuaternion& rotation) {
        for (const btScalar value :
             {position.x(), position.y(), position.z(), rotation.x(), rotation.y(), rotation.z(), rotation.w()}) {
            hash = (hash ^ std::bit_cast<std::uint32_t>(value)) * 0x100000001b3;  // FNV-1a, a float at a time
        }
    }

    std::uint64_t Value() const { return hash; }

private:
    std::uint64_t hash = 0xcbf29ce484222325;
};

}  // namespace

// The construction info holds only a plain pointer to the shape; the collider stored beside it
// keeps the shape alive until the replay.
void BulletRecording::Added(Entity entity, const Engine::Collider& collider,
                            const btRigidBody::btRigidBodyConstructionInfo& info) {
    calls.emplace_back(BulletCall::Added{entity, collider, info});
}

void BulletRecording::Removed(Entity entity) {
    calls.emplace_back(BulletCall::Removed{entity});
}

void BulletRecording::SolverRenewed() {
    calls.emplace_back(BulletCall::SolverRenewed{});
}

void BulletRecording::AllWoken() {
    calls.emplace_back(BulletCall::AllWoken{});
}

void BulletRecording::Placed(Entity entity, const btTransform& pose) {
    calls.emplace_back(BulletCall::Placed{entity, pose});
}

void BulletRecording::Launched(Entity entity, const btVector3& linear, const btVector3& angular,
                               const btVector3& gravity) {
    calls.emplace_back(BulletCall::Launched{entity, linear, angular, gravity});
}

void BulletRecording::Shifted(Entity entity, const btVector3& origin) {
    calls.emplace_back(BulletCall::Shifted{entity, origin});
}

void BulletRecording::Stepped(btScalar seconds) {
    calls.emplace_back(BulletCall::Stepped{seconds});
}

bool BareBullet::PairFilter::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    // The client pointer was stored as a btCollisionObject, so it has to go back to that type
    // before the step down to Body. Every object in this world is a Body.
    const auto& a = *static_cast<const Body*>(static_cast<const btCollisionObject*>(first->m_clientObject));
    const auto& b = *static_cast<const Body*>(static_cast<const btCollisionObject*>(second->m_clientObject));
    return !(a.isStaticObject() && b.isStaticObject()) && a.collider.filter.Meets(b.collider.filter);
}

// The null pointer lets the broadphase make its own pair cache, and the last argument turns off
// its ray cast structure, as no rays are cast here.
BareBullet::BareBullet(std::span<const BulletCall::Any> start)
    : broadphase(btVector3(-WorldRadius, -WorldRadius, -WorldRadius), btVector3(WorldRadius, WorldRadius, WorldRadius),
                 MaxBodies, nullptr, true),
      solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamics(&dispatcher, &broadphase, solver.get(), &configuration) {
    // A global of Bullet, shared by all worlds in the process.
    gDeactivationTime = SleepSeconds;
    // Takes the place of Bullet's own group and mask test. It is set before the replay because
    // pairs are filtered as they are found, starting with the first bodies added.
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter);
    dynamics.setForceUpdateAllAabbs(false);
    Replay(start);
}

// Members are destroyed after this body runs, so the world and its broadphase still exist while
// the bodies are taken out.
BareBullet::~BareBullet() {
    for (auto& [entity, body] : bodies) {
        dynamics.removeRigidBody(&body);
    }
}

void BareBullet::Replay(std::span<const BulletCall::Any> calls) {
    for (const BulletCall::Any& call : calls) {
        // Overload resolution picks the Make for the recorded type.
        std::visit([this](const auto& made) { Make(made); }, call);
    }
}

void BareBullet::Make(const BulletCall::Added& call) {
    // The world keeps a pointer to the body, which stays valid because map nodes do not move. An
    // entity has to be removed before it is added again, since try_emplace would return the old
    // body.
    Body& body = bodies.try_emplace(call.entity, call.collider, call.info).first->second;
    dynamics.addRigidBody(&body);
}

void BareBullet::Make(const BulletCall::Removed& call) {
    const auto found = bodies.find(call.entity);
    // Out of the world first, while the pointer that it holds is still good.
    dynamics.removeRigidBody(&found->second);
    bodies.erase(found);
}

// A new solver starts with its internal state reset. The world is given the new one before the old
// one is destroyed.
void BareBullet::Make(const BulletCall::SolverRenewed&) {
    auto fresh = std::make_unique<btSequentialImpulseConstraintSolver>();
    dynamics.setConstraintSolver(fresh.get());
    solver = std::move(fresh);
}

void BareBullet::Make(const BulletCall::AllWoken&) {
    for (auto& [entity, body] : bodies) {
        body.activate();
    }
}

void BareBullet::Make(const BulletCall::Placed& call) {
    Body& body = bodies.at(call.entity);
    body.setCenterOfMassTransform(call.pose);
    body.activate();
    // A step refreshes the boxes of active bodies only, and activate has no effect on a static
    // one, so the box is updated by hand.
    dynamics.updateSingleAabb(&body);
}

void BareBullet::Make(const BulletCall::Launched& call) {
    Body& body = bodies.at(call.entity);
    body.setLinearVelocity(call.linear);
    body.setAngularVelocity(call.angular);
    // Adding a body gave it the world's gravity; this replaces it for this body alone.
    body.setGravity(call.gravity);
    body.activate();
}

// Keeps the rotation and, unlike Placed, neither wakes the body nor refreshes its box.
void BareBullet::Make(const BulletCall::Shifted& call) {
    Body& body = bodies.at(call.entity);
    btTransform pose = body.getWorldTransform();
    pose.setOrigin(call.origin);
    body.setCenterOfMassTransform(pose);
}

void BareBullet::Make(const BulletCall::Stepped& call) {
    // With zero substeps Bullet makes one step of exactly this length and carries no time over.
    dynamics.stepSimulation(call.seconds, 0);
}

std::uint64_t BareBullet::Hash() const {
    PoseHash hash;
    for (const auto& [entity, body] : bodies) {
        if (!body.isStaticObject()) {
            hash.Add(body.getWorldTransform().getOrigin(), body.getWorldTransform().getRotation());
        }
    }
    return hash.Value();
}

std::uint64_t BodiesHash(Engine::World& world) {
    // Sorted by entity, because the order in which the world visits its components need not match
    // that of BareBullet's map.
    std::map<Entity, Engine::Pose> poses;
    world.ForEach<Engine::Pose, Engine::Collider, Engine::RigidBody>(
        [&](Entity entity, const Engine::Pose& pose, const Engine::Collider&, const Engine::RigidBody&) {
            poses.emplace(entity, pose);
        });
    PoseHash hash;
    for (const auto& [entity, pose] : poses) {
        const Engine::Vec3 at = pose.position;
        const Engine::Quat turn = pose.rotation;
        hash.Add(btVector3(at.x, at.y, at.z), btQuaternion(turn.x, turn.y, turn.z, turn.w));
    }
    return hash.Value();
}

}  // namespace Testing
