#include "bench/BulletTimer.h"
#include "engine/physics/PhysicsSystem.h"
#include "simulation/board/BoardAuthoring.h"
#include "simulation/drag/InputDragConfig.h"
#include "simulation/units/UnitComponents.h"
#include "tests/support/BareBullet.h"
#include "tests/support/BoardRig.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <span>

namespace Quarn::Pellando {
namespace {

using Engine::Vec3;
using Testing::BareBullet;
using Testing::BoardRig;
using Testing::BodiesAfterStep;
using Testing::BulletRecording;
namespace BulletCall = Testing::BulletCall;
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

private:
    BoardRig& rig;
    const Engine::Entity held;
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

/// The limit of `BoardStirred`: Bullet alone, set up as the engine sets it up, making exactly the calls that the
/// physics made on it in the same run, the held body's among them, and nothing else. It must end where the game did.
void BareBoardStep(benchmark::State& state) {
    BulletRecording recording;
    std::vector<std::size_t> frameEnds;  // how many calls had been made when each stirred frame ended
    std::uint64_t reached = 0;
    std::string run;
    {
        BoardRig rig(BoardRig::Setup{.physicsTrace = &recording});
        const auto& afterStep = rig.world.AddSystem<BodiesAfterStep>(Engine::UpdateGroup::Physics);
        FillBoard(rig, state.range(0));
        Stirring stirring(rig);
        frameEnds.push_back(recording.Calls().size());
        for (int frame = 0; frame < Frames; ++frame) {
            stirring.Frame();
            frameEnds.push_back(recording.Calls().size());
        }
        reached = afterStep.Hash();
        run = fmt::format("{} units, state {:016x}", rig.Units().size(), rig.Hash());  // as BoardStirred's
        rig.world.GetSystem<Engine::PhysicsSystem>().SetTrace(nullptr);
    }

    const std::span<const BulletCall::Any> calls = recording.Calls();
    BareBullet bullet(calls.first(frameEnds.front()));
    std::size_t frame = 0;
    for (auto _ : state) {
        bullet.Replay(calls.subspan(frameEnds[frame], frameEnds[frame + 1] - frameEnds[frame]));
        ++frame;
    }
    if (bullet.Hash() != reached) {
        state.SkipWithError(
            fmt::format("bodies {:016x}, where the game's are {:016x}", bullet.Hash(), reached).c_str());
    }
    state.SetLabel(fmt::format("{}, bodies {:016x}", run, bullet.Hash()));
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
