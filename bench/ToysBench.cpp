/*
 * Measures how long it takes to load a number of toy recipes and turn each into a mesh and a hull.
 */
#include "engine/render/models/Hull.h"
#include "engine/render/models/MeshBuilder.h"
#include "engine/render/models/ModelRecipe.h"
#include "engine/scene/Resources.h"

#include <benchmark/benchmark.h>

namespace {

/// Reads and builds the toys of the largest level, with nothing cached.
void BuildToys(benchmark::State& state) {
    std::size_t triangles = 0;
    for (auto _ : state) {
        Engine::Resources resources(Engine::Resources::ShippedRoots());
        auto toys = resources.List("Models/Toys");
        toys.resize(static_cast<std::size_t>(state.range(0)));
        // Starts over in each iteration, so that the counter shows one pass and not the sum of
        // them.
        triangles = 0;
        for (const std::string& toy : toys) {
            const Engine::MeshData mesh = Engine::BuildMesh(*resources.Load<Engine::ModelRecipe>(toy));
            // Nothing else uses the hull, so this keeps the compiler from dropping its
            // construction.
            benchmark::DoNotOptimize(Engine::BuildHull(mesh));
            triangles += mesh.TriangleCount();
        }
    }
    state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BuildToys)->Arg(64)->Unit(benchmark::kMillisecond);

}  // namespace
