#include "bench/BulletTimer.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/Template.h"
#include "tests/support/Journey.h"
#include "ui/gui/GuiInstaller.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace Quarn::Pellando {
namespace {

using Testing::Time;

constexpr int SixtyFourUnits = 59;  // the level

/// The whole game, brought to where it is measured by the journeys' own steps.
class MeasuredGame : public Testing::Journey {
public:
    using Journey::game;
    using Journey::Player;
    using Journey::Start;
    using Journey::StartLevel;
    using Journey::WinLevel;

    /// Starts the largest level and picks a toy up.
    void BeginStirring() {
        Start({.level = SixtyFourUnits});
        StartLevel();
        game->Wait(3);
        const Engine::Json unit = game->State()["units"].back();
        game->Press({unit["x"].get<float>(), unit["y"].get<float>()});
    }

    /// One frame of dragging it in loops through the pile.
    void Stir() {
        angle += 2 * Driver::FrameSeconds;
        game->Move(Engine::Vec2(270 + 150 * std::sin(2 * angle), 480 + 220 * std::sin(angle)));
    }

    void Draw() {
        game->Draw();
        glFinish();
    }

    /// Seconds of the game's own clock, fades and all, from the start to a menu that takes taps.
    double Return() {
        game.reset();
        game.emplace(options);
        game->WaitUntil([this] { return CanTap("MainMenuWindow.Play"); });
        return Engine::Clock::Current().RealTime();
    }

private:
    void TestBody() override {}

    double angle = 0;
};

template <class Work>
double Milliseconds(Work work) {
    const auto start = Time::now();
    work();
    return std::chrono::duration<double, std::milli>(Time::now() - start).count();
}

double ResidentMegabytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

void GameFrameWithoutDrawing(benchmark::State& state) {
    MeasuredGame run;
    run.BeginStirring();
    const Testing::BulletTimer bullet;
    double whole = 0;
    for (auto _ : state) {
        whole += Milliseconds([&] { run.Stir(); });
    }
    state.counters["frame/bullet"] = whole / std::chrono::duration<double, std::milli>(bullet.Total()).count();
}
BENCHMARK(GameFrameWithoutDrawing)->Iterations(600)->Unit(benchmark::kMicrosecond);

void GameFrameDrawn(benchmark::State& state) {
    const bool inLevel = state.range(0) != 0;
    MeasuredGame run;
    inLevel ? run.BeginStirring() : run.Start({});
    run.Draw();  // compiles the shaders

    std::vector<double> frames;
    for (auto _ : state) {
        frames.push_back(Milliseconds([&] {
            inLevel ? run.Stir() : run.game->Step();
            run.Draw();
        }));
    }
    std::ranges::sort(frames);
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["resident_MB"] = ResidentMegabytes();
}
BENCHMARK(GameFrameDrawn)
    ->ArgName("level")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(600)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// Every window from its template, with the first frame that it is drawn in. The label names the slowest.
void OpenEachWindow(benchmark::State& state) {
    MeasuredGame run;
    run.Start({});
    run.Draw();
    Engine::Container& scope = run.game->Scope();
    Engine::Object& canvas = scope.Resolve<Engine::Canvas>(Velto::GUI::GuiInstaller::MainCanvasId).GetObject();

    std::pair<double, std::string> slowest;
    for (auto _ : state) {
        for (const std::string& path :
             Engine::Resources({Engine::Resources::ShippedRoots().front()}).List("Prefabs/UI/Windows")) {
            const double milliseconds = Milliseconds([&] {
                Engine::Object& window = Engine::Template(path).Instantiate(scope, &canvas);
                run.game->Step();
                run.Draw();
                window.Destroy();
            });
            slowest = std::max(slowest, {milliseconds, path});
            run.game->Step();
        }
    }
    state.counters["slowest_ms"] = slowest.first;
    state.SetLabel(slowest.second);
}
BENCHMARK(OpenEachWindow)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void ReturningPlayerStart(benchmark::State& state) {
    MeasuredGame run;
    run.Start({});
    for (auto _ : state) {
        state.counters["game_seconds"] = run.Return();
    }
}
BENCHMARK(ReturningPlayerStart)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

void HundredLevels(benchmark::State& state) {
    MeasuredGame run;
    run.Start({});
    int level = 0;
    for (auto _ : state) {
        run.StartLevel();
        run.Draw();
        run.WinLevel();
        run.Draw();
        if (++level % 20 == 0) {
            state.counters[fmt::format("MB@{:03}", level)] = ResidentMegabytes();
        }
    }
}
BENCHMARK(HundredLevels)->Iterations(100)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quarn::Pellando
