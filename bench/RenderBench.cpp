#include "engine/host/Window.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "tests/support/BoardRig.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <ranges>

namespace {

using namespace Engine;

/// Whole frames of the largest level under a HUD at 540x960, each until its last pixel is drawn.
void PlayAndDrawFullBoard(benchmark::State& state) {
    const Window window("Benchmark", {540, 960}, Window::Kind::Offscreen);
    Testing::BoardRig board;
    Template("Scenes/SampleHud").Instantiate(board.Scope());
    auto& renderer = board.Scope().Resolve<Renderer>();
    renderer.SetQualityLevel(static_cast<int>(state.range(0)), false);
    renderer.SetPipeline({board.Scope().Resolve<Resources>().Load<RenderFeature>("Data/Graphics/Outline")});
    board.StartLevel(Testing::BoardRig::SixtyFourUnits);
    board.Settle();
    for (const Entity unit : board.Units() | std::views::take(state.range(1))) {
        board.world.Get<RenderMesh>(unit).layer = "Outline";
    }

    const auto frame = [&board] {
        const auto start = std::chrono::steady_clock::now();
        board.Step();
        board.runtime.Draw();
        glFinish();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    frame();  // compiles the shaders
    std::vector<double> milliseconds;
    for ([[maybe_unused]] auto iteration : state) {
        milliseconds.push_back(frame());
    }

    std::ranges::sort(milliseconds);
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    if (!board.log.Errors().empty()) {
        state.SkipWithError(board.log.Errors().front().c_str());
    }
}
BENCHMARK(PlayAndDrawFullBoard)
    ->ArgNames({"quality", "outlined"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({2, 2})
    ->Iterations(120)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
