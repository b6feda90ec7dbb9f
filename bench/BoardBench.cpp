#include "bench/BulletTimer.h"
#include "engine/physics/Body.h"
#include "simulation/board/BoardAuthoring.h"
#include "simulation/drag/InputDragConfig.h"
#include "simulation/units/UnitComponents.h"
#include "tests/support/BoardRig.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <bit>
#include <chrono>
#include <deque>
#include <optional>

namespace Quarn::Pellando {
namespace {

using Engine::Vec3;
using Testing::BoardRig;
using Testing::BulletTimer;
using Testing::Time;

constexpr float FrameSeconds = 1.0f / 60;
constexpr int Frames = 1200;  // fixed, so that every run ends in the same state

/// Lays the pile out four times on a tray of twice the width and depth.
void Quadruple(BoardRig& rig) {
    const Vec3 room = rig.Scenes().Active().Root().GetComponentInChildren<BoardAuthoring>()->InnerExtents();
    rig.LoadScene("WideBoard");
    rig.Scope().Resolve<InputDragConfig>().dragBounds.extents *= 2;
    for (const Engine::Entity unit : rig.Units()) {
        for (const Vec3 quarter : {Vec3(1, 0, 1), Vec3(1, 0, -1), Vec3(-1, 0, 1), Vec3(-1, 0, -1)}) {
            rig.PositionOf(rig.world.Instantiate(unit)) += quarter * room;
        }
        rig.world.Destroy(unit);
    }
}

void FillBoard(BoardRig& rig, std::int64_t units) {
    rig.StartLevel(BoardRig::SixtyFourUnits);
    rig.Settle();
    if (units > 64) {
        Quadruple(rig);
        rig.Settle();
    }
}

/// A unit dragged in loops through the whole pile.
class Stirring {
public:
    explicit Stirring(BoardRig& rig)
        : rig(rig), held(rig.Units().front()), reach(rig.Scope().Resolve<InputDragConfig>().dragBounds.extents * 0.7f) {
        rig.world.Get<UnitComponentData>(held).rankID = 0;  // without a twin, so that the count stays
        rig.input.PressPointer();
        rig.world.Add<SelectUnitTag>(held);
        rig.input.EndFrame();
    }

    /// One simulation frame, and the time it took.
    Time::duration Frame() {
        angle += 2 * FrameSeconds;
        rig.input.MovePointer(rig.ScreenPointOf(reach * Vec3(std::sin(2 * angle), 0, std::sin(angle))));
        const auto start = Time::now();
        rig.world.Update(FrameSeconds);
        return Time::now() - start;
    }

    BoardRig& rig;
    const Engine::Entity held;

private:
    const Vec3 reach;
    float angle = 0;
};

/// One simulation frame while a unit is dragged in loops through the whole pile.
void BoardStirred(benchmark::State& state) {
    BoardRig rig;
    FillBoard(rig, state.range(0));
    Stirring stirring(rig);
    const BulletTimer bullet;
    Time::duration whole{};
    for (auto _ : state) {
        whole += stirring.Frame();
    }
    state.counters["frame/bullet"] = std::chrono::duration<double>(whole) / bullet.Total();
    state.SetLabel(fmt::format("{} units, state {:016x}", rig.Units().size(), rig.Hash()));
}
BENCHMARK(BoardStirred)->Arg(64)->Arg(256)->Iterations(Frames)->Unit(benchmark::kMicrosecond);

/// The engine's settings for Bullet, as its physics system sets them.
constexpr float WorldRadius = 100;
constexpr int MaxBodies = 2048;
constexpr int Substeps = 2;
constexpr float SleepLinearSpeed = 0.35f;
constexpr float SleepAngularSpeed = 0.9f;
constexpr float SleepSeconds = 0.5f;
const btVector3 Gravity(0, -9.81f, 0);

btVector3 Plain(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

/// Bullet alone, holding the bodies of a board as they are: its hulls, half-spaces, masses, frictions, drags and
/// collision filters.
class BareBullet {
public:
    explicit BareBullet(BoardRig& rig) {
        const Engine::Entity heldUnit = rig.Units().front();
        gDeactivationTime = SleepSeconds;
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&pairs);
        dynamics.setForceUpdateAllAabbs(false);
        rig.world.ForEach<Engine::Pose, Engine::Collider>([&](Engine::Entity entity, const Engine::Pose& pose,
                                                              const Engine::Collider& collider) {
            const auto* body = rig.world.TryGet<Engine::RigidBody>(entity);
            btCollisionShape& shape = collider.shape.Geometry();
            btRigidBody::btRigidBodyConstructionInfo info(body ? 1.0f : 0.0f, nullptr, &shape);
            info.m_friction = collider.friction;
            info.m_restitution = collider.restitution;
            info.m_startWorldTransform = btTransform(
                btQuaternion(pose.rotation.x, pose.rotation.y, pose.rotation.z, pose.rotation.w), Plain(pose.position));
            if (body) {
                shape.calculateLocalInertia(1.0f, info.m_localInertia);
                info.m_linearDamping = 1 - std::exp(-body->linearDrag);
                info.m_angularDamping = 1 - std::exp(-body->angularDrag);
                info.m_linearSleepingThreshold = SleepLinearSpeed;
                info.m_angularSleepingThreshold = SleepAngularSpeed;
            }
            btRigidBody& added = bodies.emplace_back(info);
            added.setUserIndex(static_cast<int>(filters.size()));
            filters.push_back(collider.filter);
            dynamics.addRigidBody(&added);
            if (body) {
                added.setLinearVelocity(Plain(body->linearVelocity));
                added.setAngularVelocity(Plain(body->angularVelocity));
                added.setGravity(Gravity * body->gravityFactor);
            }
            if (entity == heldUnit) {
                held = &added;
            }
        });
    }

    /// Moves the held body to where the game's drag took it in one fixed step, and takes that step.
    void Step(const Engine::Pose& reached) {
        btTransform pose = held->getWorldTransform();
        held->setGravity(btVector3(0, 0, 0));
        held->setLinearVelocity((Plain(reached.position) - pose.getOrigin()) / FixedSeconds);
        pose.setRotation(btQuaternion(reached.rotation.x, reached.rotation.y, reached.rotation.z, reached.rotation.w));
        held->setCenterOfMassTransform(pose);
        held->activate();
        for (int substep = 0; substep < Substeps; ++substep) {
            dynamics.stepSimulation(FixedSeconds / Substeps, 0);
        }
    }

    /// Changes with every bit of every body's pose.
    std::uint64_t Hash() const {
        std::uint64_t hash = 1469598103934665603ULL;
        for (const btRigidBody& body : bodies) {
            const btTransform& pose = body.getWorldTransform();
            for (const btScalar value : {pose.getOrigin().x(), pose.getOrigin().y(), pose.getOrigin().z(),
                                         pose.getRotation().x(), pose.getRotation().y(), pose.getRotation().z()}) {
                hash = (hash ^ std::bit_cast<std::uint32_t>(value)) * 1099511628211ULL;
            }
        }
        return hash;
    }

    static constexpr float FixedSeconds = 1.0f / 30;

private:
    struct PairFilter : btOverlapFilterCallback {
        explicit PairFilter(const std::vector<Engine::CollisionFilter>& filters) : filters(filters) {}

        bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
            const auto& a = *static_cast<const btCollisionObject*>(first->m_clientObject);
            const auto& b = *static_cast<const btCollisionObject*>(second->m_clientObject);
            return !(a.isStaticObject() && b.isStaticObject()) &&
                   filters[static_cast<std::size_t>(a.getUserIndex())].Meets(
                       filters[static_cast<std::size_t>(b.getUserIndex())]);
        }

        const std::vector<Engine::CollisionFilter>& filters;
    };

    std::deque<btRigidBody> bodies;  // first, because the dynamics world still touches them as it goes
    std::vector<Engine::CollisionFilter> filters;
    PairFilter pairs{filters};
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btAxisSweep3 broadphase{btVector3(-WorldRadius, -WorldRadius, -WorldRadius),
                            btVector3(WorldRadius, WorldRadius, WorldRadius), MaxBodies, nullptr, true};
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    btRigidBody* held = nullptr;
};

/// The limit of `BoardStirred`: the same bodies, settled the same way, in Bullet alone, with the held one taken along
/// the path that the game's drag took it, step by step, and nothing of the game around them.
void BareBoardStep(benchmark::State& state) {
    // The path, from the game's own frames.
    std::vector<std::optional<Engine::Pose>> path;  // after each frame that stepped the physics
    {
        BoardRig rig;
        FillBoard(rig, state.range(0));
        Stirring stirring(rig);
        const BulletTimer bullet;
        for (int frame = 0; frame < Frames; ++frame) {
            const Time::duration before = bullet.Total();
            stirring.Frame();
            path.push_back(bullet.Total() != before ? std::optional(rig.world.Get<Engine::Pose>(stirring.held))
                                                    : std::nullopt);
        }
    }

    BoardRig rig;
    FillBoard(rig, state.range(0));
    BareBullet bullet(rig);
    std::size_t frame = 0;
    for (auto _ : state) {
        if (const auto& reached = path.at(frame++)) {
            bullet.Step(*reached);
        }
    }
    state.SetLabel(fmt::format("{} units, state {:016x}", rig.Units().size(), bullet.Hash()));
}
BENCHMARK(BareBoardStep)->Arg(64)->Arg(256)->Iterations(Frames)->Unit(benchmark::kMicrosecond);

void BoardAtRest(benchmark::State& state) {
    BoardRig rig;
    FillBoard(rig, state.range(0));
    for (auto _ : state) {
        rig.world.Update(FrameSeconds);
    }
    state.SetLabel(fmt::format("{} units, state {:016x}", rig.Units().size(), rig.Hash()));
}
BENCHMARK(BoardAtRest)->Arg(64)->Iterations(Frames)->Unit(benchmark::kMicrosecond);

/// The largest level, with nothing cached: from its files to its template entities.
void LevelTemplatesLoad(benchmark::State& state) {
    for (auto _ : state) {
        BoardRig rig;
        const auto start = Time::now();
        rig.LoadLevel(BoardRig::SixtyFourUnits);
        state.SetIterationTime(std::chrono::duration<double>(Time::now() - start).count());
    }
}
BENCHMARK(LevelTemplatesLoad)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quarn::Pellando
