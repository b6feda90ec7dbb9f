#include "bench/BareBoard.h"
#include "engine/host/Window.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "tests/support/BoardRig.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <ranges>

namespace {

using namespace Engine;

constexpr IVec2 ScreenSize{540, 960};

/// Whole frames of the largest level under a HUD at 540x960, each until its last pixel is drawn. Between two of them
/// the same meshes are drawn bare (see `BareBoardDraw`), so that both meet the same load: `x_bare` is the median of
/// the processor time of one over that of the other.
void PlayAndDrawFullBoard(benchmark::State& state) {
    const Window window("Benchmark", ScreenSize, Window::Kind::Offscreen);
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
        return Testing::Spent::On([&board] {
            board.Step();
            board.runtime.Draw();
            glFinish();
        });
    };
    frame();  // compiles the shaders
    const Testing::BareBoard bare(Testing::CollectFrame(renderer));
    bare.Draw(ScreenSize);
    std::vector<double> milliseconds;
    std::vector<double> processor;
    std::vector<double> bareProcessor;
    for ([[maybe_unused]] auto iteration : state) {
        const Testing::Spent spent = frame();
        milliseconds.push_back(spent.wall);
        processor.push_back(spent.processor);
        state.PauseTiming();
        bareProcessor.push_back(bare.Draw(ScreenSize).processor);
        state.ResumeTiming();
    }

    state.counters["median_ms"] = Testing::Median(milliseconds);
    state.counters["cpu_ms"] = Testing::Median(processor);
    state.counters["bare_cpu_ms"] = Testing::Median(bareProcessor);
    state.counters["x_bare"] = Testing::Median(processor) / Testing::Median(bareProcessor);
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

/// The limit of `PlayAndDrawFullBoard`: the meshes that the game draws of the largest level, drawn bare.
void BareBoardDraw(benchmark::State& state) {
    const Window window("Benchmark", ScreenSize, Window::Kind::Offscreen);
    Testing::BoardRig board;
    board.StartLevel(Testing::BoardRig::SixtyFourUnits);
    board.Settle();
    const Testing::BareBoard bare(Testing::CollectFrame(board.Scope().Resolve<Renderer>()));
    bare.Draw(ScreenSize);  // compiles the shader
    std::vector<double> milliseconds;
    std::vector<double> processor;
    for ([[maybe_unused]] auto iteration : state) {
        const Testing::Spent spent = bare.Draw(ScreenSize);
        milliseconds.push_back(spent.wall);
        processor.push_back(spent.processor);
    }
    state.counters["median_ms"] = Testing::Median(milliseconds);
    state.counters["cpu_ms"] = Testing::Median(processor);
    state.counters["meshes"] = static_cast<double>(bare.MeshCount());
    state.counters["triangles"] = static_cast<double>(bare.TriangleCount());
}
BENCHMARK(BareBoardDraw)->Iterations(120)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
