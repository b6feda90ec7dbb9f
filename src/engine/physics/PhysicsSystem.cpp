/*
 * Runs a Bullet world beside the entity components and keeps the two in step. Each update first
 * drops bodies whose Collider is gone, then imports new or changed components, simulates if any
 * body is awake, and exports the result. Each proxy remembers the values last exchanged, which is
 * how an import tells an outside change from the system's own output. Contacts gathered while
 * simulating become the sorted collision list; casts and touch tests query Bullet directly.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/ecs/World.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsTrace.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace Engine {

namespace {

constexpr Vec3 Gravity{0, -9.81f, 0};
// Each update is cut into this many equal steps: 0.02 seconds run as two of 0.01.
constexpr int Substeps = 2;
constexpr float WorldRadius = 100;
// The broadphase reserves its handles up front for this many colliders, static ones included.
constexpr int MaxBodies = 2048;
// Also the overlap that KeepOutside leaves, so that a body put back still counts as touching.
constexpr float TouchDistance = 0.02f;
constexpr float FastSpeed = 4;  // units or radians per second

// A pile falls asleep once all of its bodies have stayed below both speeds for this long.
constexpr float SleepLinearSpeed = 0.35f;
constexpr float SleepAngularSpeed = 0.9f;
constexpr float SleepSeconds = 0.5f;

// Without a RigidBody the mass is 0, which makes the body static in Bullet. There is no motion
// state, so poses are read from and written to the body itself.
btRigidBody::btRigidBodyConstructionInfo Describe(btCollisionShape& shape, const Collider& collider,
                                                  const RigidBody* body) {
    const float mass = body ? 1.0f : 0.0f;
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape);
    info.m_friction = collider.friction;
    info.m_restitution = collider.restitution;
    if (body) {
        shape.calculateLocalInertia(mass, info.m_localInertia);
        // Bullet scales velocity by (1 - damping)^t, so this yields exp(-drag * t). A drag of 2
        // gives a damping of about 0.865, and half a second leaves exp(-1), about 37 % of the
        // speed.
        info.m_linearDamping = 1 - std::exp(-body->linearDrag);
        info.m_angularDamping = 1 - std::exp(-body->angularDrag);
        info.m_linearSleepingThreshold = SleepLinearSpeed;
        info.m_angularSleepingThreshold = SleepAngularSpeed;
    }
    return info;
}

/// An entity's stand-in inside Bullet.
struct Proxy : btRigidBody {
    // Bullet holds the address of this object while it is in the world, so a proxy must not move;
    // the nodes of the map that owns it stay put.
    Proxy(Entity entity, Collider collider, const btRigidBodyConstructionInfo& info)
        : btRigidBody(info), entity(entity), collider(std::move(collider)) {}

    // The cast holds because ImportBodies puts nothing but proxies into the world.
    static const Proxy& Of(const btCollisionObject* object) { return *static_cast<const Proxy*>(object); }
    static const Proxy& Of(const btBroadphaseProxy* handle) {
        return Of(static_cast<const btCollisionObject*>(handle->m_clientObject));
    }

    Entity entity;
    Collider collider;  // keeps the shape alive
    Pose knownPose;     // the components as last exchanged, to tell what others have changed
    RigidBody knownBody;
};

struct PairFilter : btOverlapFilterCallback {
    // Takes the place of Bullet's own group and mask test. Two static bodies are never paired,
    // whatever their filters say.
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        const Proxy& a = Proxy::Of(first);
        const Proxy& b = Proxy::Of(second);
        return !(a.isStaticObject() && b.isStaticObject()) && a.collider.filter.Meets(b.collider.filter);
    }
};

// Adds our filter to one of Bullet's closest-hit results: colliders that the filter does not meet
// are passed over, and the base class keeps the nearest of the others.
template <class Result>
struct FilteredCast : Result {
    FilteredCast(Vec3 from, Vec3 to, const CollisionFilter& filter)
        : Result(ToBullet(from), ToBullet(to)), filter(filter) {}

    bool needsCollision(btBroadphaseProxy* handle) const override {
        return filter.Meets(Proxy::Of(handle).collider.filter);
    }

    CollisionFilter filter;
};

// A manifold alone proves nothing, since it can exist for bodies that are merely near each other.
// The distance is negative for an overlap. An applied impulse counts too, as a body may have
// bounced off within the substep.
bool IsTouching(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        if (point.getDistance() <= TouchDistance || point.getAppliedImpulse() > 0) {
            return true;
        }
    }
    return false;
}

bool IsFast(const btRigidBody& body) {
    // Both speeds count together: 3 units and 3 radians per second give 18, above the limit of 16,
    // though neither is fast by itself.
    return body.getLinearVelocity().length2() + body.getAngularVelocity().length2() > FastSpeed * FastSpeed;
}

/// A fast body can end a substep deep inside a half-space, before any contact exists. This puts it back on the surface,
/// where the next substep makes it bounce.
void KeepOutside(const Proxy& solid, Proxy& body, PhysicsTrace* trace) {
    const auto& plane = *static_cast<const btStaticPlaneShape*>(solid.getCollisionShape());
    const auto& hull = *static_cast<const btConvexShape*>(body.getCollisionShape());
    btTransform pose = body.getWorldTransform();
    const btVector3 normal = solid.getWorldTransform().getBasis() * plane.getPlaneNormal();
    // Multiplying a vector by the basis from the left applies the inverse rotation, which takes
    // the direction into the hull's own space. The result is the hull's furthest point into the
    // solid, margin included, in world space.
    const btVector3 deepest = pose(hull.localGetSupportingVertex(-normal * pose.getBasis()));
    const float depth = plane.getPlaneConstant() - normal.dot(deepest - solid.getWorldTransform().getOrigin());
    if (depth > TouchDistance) {
        // With the surface at height 0 and the deepest point at -0.5, the depth is 0.5 and the
        // body rises by 0.48. The 0.02 left over gives the next substep a contact to work with;
        // the velocity is untouched.
        pose.getOrigin() += normal * (depth - TouchDistance);
        body.setCenterOfMassTransform(pose);
        if (trace) {
            trace->Shifted(body.entity, pose.getOrigin());
        }
    }
}

}  // namespace

struct PhysicsSystem::Backend {
    Backend() {
        // A global of Bullet's, so it holds for every dynamics world in the process.
        gDeactivationTime = SleepSeconds;
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter);
        // Bullet then refreshes the bounds of active bodies only, which is why ImportBodies
        // updates them itself after placing a body.
        dynamics.setForceUpdateAllAabbs(false);
    }

    void KeepFastBodiesOutsideHalfSpaces() {
        for (const auto& [solidEntity, solid] : proxies) {
            if (solid.getCollisionShape()->getShapeType() != STATIC_PLANE_PROXYTYPE) {
                continue;
            }
            for (auto& [entity, body] : proxies) {
                // Static bodies are given no velocity, so they never pass as fast, and KeepOutside
                // can count on a convex shape as long as half-spaces have no RigidBody.
                if (IsFast(body) && body.collider.filter.Meets(solid.collider.filter)) {
                    KeepOutside(solid, body, trace);
                }
            }
        }
    }

    std::map<Entity, Proxy> proxies;  // first, because the dynamics world still touches them as it goes
    PairFilter pairFilter;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    // Sweep and prune with no ray tree: Bullet's trees order nodes by address, and runs would not repeat.
    btAxisSweep3 broadphase{ToBullet(Vec3(-WorldRadius)), ToBullet(Vec3(WorldRadius)), MaxBodies, nullptr, true};
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver =
        std::make_unique<btSequentialImpulseConstraintSolver>();
    // Holds plain pointers to the members above, so it has to be declared after them and destroyed
    // before them.
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, solver.get(), &configuration};

    /// The solver's pools keep the size of the largest pile they have met. Once nothing moves, a fresh solver lets
    /// that memory go, and the next pile starts from the same state as the first.
    void RenewSolverIfAllIsStill() {
        // A sleeping body still counts here: the solver is renewed only when static bodies, or
        // none at all, remain.
        if (std::ranges::none_of(proxies,
                                 [](const auto& entry) { return !entry.second.isStaticOrKinematicObject(); })) {
            auto fresh = std::make_unique<btSequentialImpulseConstraintSolver>();
            // The world has to switch over before the assignment below destroys the old solver.
            dynamics.setConstraintSolver(fresh.get());
            solver = std::move(fresh);
            if (trace) {
                trace->SolverRenewed();
            }
        }
    }

    // Not owned; null while nobody listens.
    PhysicsTrace* trace = nullptr;
};

PhysicsSystem::PhysicsSystem() : backend(std::make_unique<Backend>()) {}

PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::SetTrace(PhysicsTrace* trace) {
    backend->trace = trace;
}

bool PhysicsSystem::AreTouching(Entity a, Entity b) const {
    struct AnyPoint : btCollisionWorld::ContactResultCallback {
        btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            touching = true;
            return 0;
        }
        bool touching = false;
    };
    const auto first = backend->proxies.find(a);
    const auto second = backend->proxies.find(b);
    if (first == backend->proxies.end() || second == backend->proxies.end()) {
        return false;
    }
    AnyPoint result;
    result.m_closestDistanceThreshold = TouchDistance;
    // Tests the pair afresh at its present transforms, instead of reading manifolds that were
    // found before the last move.
    backend->dynamics.contactPairTest(&first->second, &second->second, result);
    return result.touching;
}

std::optional<CastHit> PhysicsSystem::CastRay(Vec3 from, Vec3 to, const CollisionFilter& filter) const {
    FilteredCast<btCollisionWorld::ClosestRayResultCallback> cast(from, to, filter);
    backend->dynamics.rayTest(ToBullet(from), ToBullet(to), cast);
    if (!cast.hasHit()) {
        return std::nullopt;
    }
    // The nearest hit, with the point in world space.
    return CastHit{Proxy::Of(cast.m_collisionObject).entity, FromBullet(cast.m_hitPointWorld)};
}

std::optional<CastHit> PhysicsSystem::CastSphere(Vec3 from, Vec3 to, float radius,
                                                 const CollisionFilter& filter) const {
    FilteredCast<btCollisionWorld::ClosestConvexResultCallback> cast(from, to, filter);
    const btSphereShape sphere(radius);
    backend->dynamics.convexSweepTest(&sphere, ToBullet(from, NoRotation), ToBullet(to, NoRotation), cast);
    if (!cast.hasHit()) {
        return std::nullopt;
    }
    // The position is the point of contact, not the centre of the sphere at that moment.
    return CastHit{Proxy::Of(cast.m_hitCollisionObject).entity, FromBullet(cast.m_hitPointWorld)};
}

void PhysicsSystem::OnUpdate() {
    const bool wasAtRest = atRest;
    DropLostBodies();
    ImportBodies();
    // Bullet marks static bodies as asleep when they are added, and activate() leaves them so;
    // only bodies with mass can keep the system awake. An empty world is at rest. This has to
    // follow the import, which may have woken something.
    atRest = std::ranges::none_of(backend->proxies, [](const auto& entry) { return entry.second.isActive(); });
    // At rest the collision list stays as it was, so a sleeping pile goes on reporting its
    // contacts.
    if (!atRest) {
        Simulate();
    }
    // Once more after the last motion, so that nothing is still drawn as moving.
    if (!atRest || !wasAtRest) {
        ExportBodies();
    }
}

void PhysicsSystem::DropLostBodies() {
    bool anyDropped = false;
    for (auto entry = backend->proxies.begin(); entry != backend->proxies.end();) {
        if (GetWorld().Has<Collider>(entry->first)) {
            ++entry;
            continue;
        }
        // Drawing then uses the plain Pose again.
        GetWorld().Remove<StepMotion>(entry->first);
        // Has to come before the erase, as the world would otherwise keep a pointer to a destroyed
        // body.
        backend->dynamics.removeRigidBody(&entry->second);
        if (backend->trace) {
            backend->trace->Removed(entry->first);
        }
        entry = backend->proxies.erase(entry);
        anyDropped = true;
    }
    if (anyDropped) {
        backend->RenewSolverIfAllIsStill();
        // Whatever lay on the lost bodies has to fall.
        for (auto& [entity, proxy] : backend->proxies) {
            proxy.activate();
        }
        if (backend->trace) {
            backend->trace->AllWoken();
        }
        // The list may name lost entities, and Simulate will not clear it if nothing is awake.
        collisions.clear();
    }
}

void PhysicsSystem::ImportBodies() {
    PhysicsTrace* const trace = backend->trace;
    GetWorld().ForEach<Pose, Collider>([&](Entity entity, const Pose& pose, const Collider& collider) {
        const RigidBody* body = GetWorld().TryGet<RigidBody>(entity);
        auto entry = backend->proxies.find(entity);
        const bool isNew = entry == backend->proxies.end();
        if (isNew) {
            auto info = Describe(*collider.shape.geometry, collider, body);
            info.m_startWorldTransform = ToBullet(pose.position, pose.rotation);
            // Built in place, because its address goes to Bullet on the next line. The proxy's
            // copy of the collider shares the geometry that `info` points to.
            entry = backend->proxies.try_emplace(entity, entity, collider, info).first;
            // Adding a body with mass gives it the world's gravity, so its own can only be set
            // afterwards, as happens below.
            backend->dynamics.addRigidBody(&entry->second);
            if (trace) {
                trace->Added(entity, collider, info);
            }
        }

        Proxy& proxy = entry->second;
        // Exact comparison works because ExportBodies stores the very values it writes to the
        // Pose. Placing unchanged bodies as well would wake them in each update, and no pile could
        // fall asleep.
        if (isNew || pose.position != proxy.knownPose.position || pose.rotation != proxy.knownPose.rotation) {
            proxy.knownPose = pose;
            const btTransform placed = ToBullet(pose.position, pose.rotation);
            proxy.setCenterOfMassTransform(placed);
            proxy.activate();
            backend->dynamics.updateSingleAabb(&proxy);
            if (trace) {
                trace->Placed(entity, placed);
            }
        }
        const RigidBody& known = proxy.knownBody;
        // A new body is always launched: one at rest with factor 1 equals the default `knownBody`
        // and would otherwise keep the world's gravity. One changed field sends all three values.
        // The wake-up leads to an export in the same update, which records them as known.
        if (body && (isNew || body->linearVelocity != known.linearVelocity ||
                     body->angularVelocity != known.angularVelocity || body->gravityFactor != known.gravityFactor)) {
            const btVector3 linear = ToBullet(body->linearVelocity);
            const btVector3 angular = ToBullet(body->angularVelocity);
            const btVector3 gravity = ToBullet(Gravity * body->gravityFactor);
            proxy.setLinearVelocity(linear);
            proxy.setAngularVelocity(angular);
            proxy.setGravity(gravity);
            proxy.activate();
            if (trace) {
                trace->Launched(entity, linear, angular, gravity);
            }
        }
    });
}

void PhysicsSystem::Simulate() {
    collisions.clear();
    for (int substep = 0; substep < Substeps; ++substep) {
        const float seconds = GetWorld().DeltaTime() / Substeps;
        // With 0 as the second argument Bullet advances by exactly this time in one step, with no
        // clock of its own to carry a remainder over.
        backend->dynamics.stepSimulation(seconds, 0);
        if (backend->trace) {
            backend->trace->Stepped(seconds);
        }
        backend->KeepFastBodiesOutsideHalfSpaces();
        for (int i = 0; i < backend->dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold& manifold = *backend->dispatcher.getManifoldByIndexInternal(i);
            if (IsTouching(manifold)) {
                // Puts the smaller entity first, so that 7 touching 3 and 3 touching 7 both become
                // (3, 7). The names refer to the proxies' own entities, which outlive the loop.
                const auto [a, b] =
                    std::minmax(Proxy::Of(manifold.getBody0()).entity, Proxy::Of(manifold.getBody1()).entity);
                collisions.push_back({a, b});
            }
        }
    }
    // A contact that lasts through both substeps is found twice. Sorting brings equal pairs
    // together for `unique`, and makes the order independent of Bullet's manifolds.
    std::ranges::sort(collisions);
    collisions.erase(std::ranges::unique(collisions).begin(), collisions.end());
}

void PhysicsSystem::ExportBodies() {
    for (auto& [entity, proxy] : backend->proxies) {
        RigidBody* body = GetWorld().TryGet<RigidBody>(entity);
        // Static bodies do not move, so their Pose is left alone and they get no StepMotion.
        if (!body) {
            continue;
        }
        Pose& pose = GetWorld().Get<Pose>(entity);
        pose.position = FromBullet(proxy.getWorldTransform().getOrigin());
        pose.rotation = FromBullet(proxy.getWorldTransform().getRotation());
        body->linearVelocity = FromBullet(proxy.getLinearVelocity());
        body->angularVelocity = FromBullet(proxy.getAngularVelocity());
        // Has to run before `knownPose` is overwritten, as that still holds the start of the step.
        // After a placement by hand it is the new place, so the jump itself is not drawn as
        // motion. The turn is what leads from the old rotation to the new one: turn * old = new.
        GetWorld().Add(entity, StepMotion{proxy.knownPose.position, pose.position,
                                          pose.rotation * glm::conjugate(proxy.knownPose.rotation)});
        proxy.knownPose = pose;
        proxy.knownBody = *body;
    }
}

}  // namespace Engine
