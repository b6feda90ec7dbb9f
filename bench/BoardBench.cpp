#include "bench/BulletTimer.h"
#include "simulation/board/BoardAuthoring.h"
#include "simulation/drag/InputDragConfig.h"
#include "simulation/units/UnitComponents.h"
#include "tests/support/BoardRig.h"

#include <benchmark/benchmark.h>

#include <chrono>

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

/// One simulation frame while a unit is dragged in loops through the whole pile.
void BoardStirred(benchmark::State& state) {
    BoardRig rig;
    FillBoard(rig, state.range(0));
    const Engine::Entity held = rig.Units().front();
    rig.world.Get<UnitComponentData>(held).rankID = 0;  // without a twin, so that the count stays
    rig.input.PressPointer();
    rig.world.Add<SelectUnitTag>(held);
    rig.input.EndFrame();
    const Vec3 reach = rig.Scope().Resolve<InputDragConfig>().dragBounds.extents * 0.7f;

    const BulletTimer bullet;
    Time::duration whole{};
    float angle = 0;
    for (auto _ : state) {
        angle += 2 * FrameSeconds;
        rig.input.MovePointer(rig.ScreenPointOf(reach * Vec3(std::sin(2 * angle), 0, std::sin(angle))));
        const auto start = Time::now();
        rig.world.Update(FrameSeconds);
        whole += Time::now() - start;
    }
    state.counters["frame/bullet"] = std::chrono::duration<double>(whole) / bullet.Total();
    state.SetLabel(fmt::format("{} units, state {:016x}", rig.Units().size(), rig.Hash()));
}
BENCHMARK(BoardStirred)->Arg(64)->Arg(256)->Iterations(Frames)->Unit(benchmark::kMicrosecond);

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
