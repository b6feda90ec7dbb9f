#include "engine/core/Random.h"
#include "engine/host/Window.h"
#include "engine/render/Renderables.h"
#include "engine/render/Renderer.h"
#include "engine/render/models/MeshBuilder.h"
#include "engine/render/models/ModelRecipe.h"
#include "engine/scene/Template.h"
#include "tests/support/TestEngine.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

namespace {

using namespace Engine;

constexpr std::size_t ToyCount = 64;

/// Toys in two layers over the tray.
std::vector<MeshInstance> MakePile(std::size_t outlinedCount) {
    Resources& resources = Resources::Current();
    const std::vector<std::string> models = resources.List("Models/Toys");
    RandomGenerator random(1);
    RenderFrame pile;
    for (std::size_t index = 0; index < ToyCount; ++index) {
        const auto recipe = resources.Load<ModelRecipe>(models[index * models.size() / ToyCount]);
        const Vec3 position{random.Range(-2.4f, 2.4f), random.Range(0.4f, 1.5f), random.Range(-3.3f, 3.3f)};
        pile.AddMesh({std::make_shared<MeshData>(BuildMesh(*recipe)), index < outlinedCount ? "Outline" : "Default"},
                     position, random.Rotation(), Vec3(1.0f));
    }
    return pile.meshes;
}

/// The world's part of a frame of the largest level at 540x960, until its last pixel is drawn.
void DrawFullBoard(benchmark::State& state) {
    const Window window("Benchmark", {540, 960}, Window::Kind::Offscreen);
    Testing::TestEngine engine;
    Template("Scenes/BareTray").Instantiate(engine.Root());
    Renderer& renderer = Renderer::Current();
    renderer.SetQualityLevel(static_cast<int>(state.range(0)), false);
    renderer.SetPipeline({Resources::Current().Load<RenderFeature>("Data/Graphics/Outline")});
    const Subscription toys =
        renderer.Collecting.Subscribe([pile = MakePile(static_cast<std::size_t>(state.range(1)))](RenderFrame& frame) {
            frame.meshes.insert(frame.meshes.end(), pile.begin(), pile.end());
        });

    const auto draw = [&] {
        engine.runtime.Draw();
        glFinish();
    };
    draw();  // compiles the shaders
    for ([[maybe_unused]] auto iteration : state) {
        draw();
    }
    if (!engine.log.Errors().empty()) {
        state.SkipWithError(engine.log.Errors().front().c_str());
    }
}
BENCHMARK(DrawFullBoard)
    ->ArgNames({"quality", "outlined"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({2, 2})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
