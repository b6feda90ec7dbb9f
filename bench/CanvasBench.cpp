#include "engine/canvas/Text.h"
#include "engine/host/Screen.h"
#include "engine/scene/Template.h"
#include "tests/support/CanvasRig.h"

#include <benchmark/benchmark.h>

namespace Engine {
namespace {

constexpr IVec2 ScreenSize{540, 960};

/// A dimmed screen with a panel and 198 more graphics: 66 counters of a plate, an icon and a number each.
Object& OpenCrowdedWindow(Testing::CanvasRig& rig) {
    Object& window = rig.Add(R"({"$use": "Prefabs/UI/Kit/Screen", "children": {"SafeArea": {"children": {"Panel": {
        "$use": "Prefabs/UI/Kit/Panel", "components": {"RectTransform": {"size": [1060, 1900]},
        "GridLayoutGroup": {"cellSize": [320, 80], "columns": 3}}}}}}})");
    for (int i = 0; i < 66; ++i) {
        Template("Prefabs/UI/Kit/Pill").Instantiate<Text>(*window.Find("Panel")).SetText(std::to_string(1000 + i * 37));
    }
    rig.Step();
    return window;
}

/// Everything that a frame of the window costs before OpenGL sees it.
void CanvasFrameBeforeDrawing(benchmark::State& state) {
    Testing::CanvasRig rig;
    rig.screen.Resize(ScreenSize);
    OpenCrowdedWindow(rig);
    const DrawList& list = rig.canvases.BuildDrawList();
    for (auto _ : state) {
        rig.Step();
        rig.canvases.BuildDrawList();
    }
    state.counters["drawCalls"] = static_cast<double>(list.Batches().size());
    state.counters["quads"] = static_cast<double>(list.Quads().size());
}

/// From the template to the first draw list, with no picture or letter rasterised yet.
void CanvasFirstOpening(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto rig = std::make_unique<Testing::CanvasRig>();
        rig->screen.Resize(ScreenSize);
        state.ResumeTiming();
        OpenCrowdedWindow(*rig);
        rig->canvases.BuildDrawList();
        state.PauseTiming();
        rig.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(CanvasFrameBeforeDrawing)->Unit(benchmark::kMillisecond);
BENCHMARK(CanvasFirstOpening)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace Engine
