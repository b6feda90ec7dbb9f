#pragma once

#include "engine/ecs/Entity.h"
#include "engine/physics/Body.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace Engine {

/// Hears every call that a PhysicsSystem makes on Bullet's world and bodies, in order and with Bullet's own arguments,
/// so that a program that makes the same calls on Bullet alone ends in the same state, bit for bit. What the system
/// only reads of Bullet (casts, contacts, touches) is not told.
class PhysicsTrace {
public:
    virtual ~PhysicsTrace() = default;

    /// A body made from `info` and added to the world; `collider` holds its shape and filter.
    virtual void Added(Entity entity, const Collider& collider,
                       const btRigidBody::btRigidBodyConstructionInfo& info) = 0;
    virtual void Removed(Entity entity) = 0;
    /// The solver replaced by a fresh one.
    virtual void SolverRenewed() = 0;
    /// Every body woken, in no particular order.
    virtual void AllWoken() = 0;
    /// `setCenterOfMassTransform(pose)`, `activate()`, and the world's `updateSingleAabb`.
    virtual void Placed(Entity entity, const btTransform& pose) = 0;
    /// `setLinearVelocity`, `setAngularVelocity`, `setGravity`, then `activate()`.
    virtual void Launched(Entity entity, const btVector3& linear, const btVector3& angular,
                          const btVector3& gravity) = 0;
    /// `setCenterOfMassTransform` of the body's own transform moved to `origin`.
    virtual void Shifted(Entity entity, const btVector3& origin) = 0;
    /// `stepSimulation(seconds, 0)`.
    virtual void Stepped(btScalar seconds) = 0;
};

}  // namespace Engine
