// pellando-bake-sounds ASSETS OUT: synthesises every audio event of ASSETS into WAV files below OUT.

#include "engine/audio/Wave.h"
#include "engine/audio/synth/Synthesiser.h"
#include "engine/core/Files.h"
#include "engine/scene/Resources.h"

#include <fmt/format.h>

namespace {

using namespace Engine;

void BakeEvent(const std::string& name, const SoundRecipe& recipe, const Synth::Instruments& instruments,
               const std::filesystem::path& out) {
    const auto bake = [&](const std::string& clip, const SoundScore& score) {
        try {
            // The extension is appended, not replaced: replacing it would cut ".layer1" off a
            // layer's name and write over the event's own clip.
            Files::Replace((out / clip) += Wave::Extension,
                           Wave::Encode(Synth::Synthesise(score, recipe, instruments)));
        } catch (const std::invalid_argument& error) {
            // The synthesiser's messages do not say which sound is at fault, so the clip's name is
            // put in front.
            throw std::runtime_error(fmt::format("{}: {}", clip, error.what()));
        }
    };
    bake(name, recipe);
    for (std::size_t layer = 0; layer < recipe.layers.size(); ++layer) {
        // A layer brings its own tracks, loop and peak, but is rendered with the step, shift and
        // reverb of the recipe.
        bake(LayerClipName(name, layer), recipe.layers[layer]);
    }
}

}  // namespace

// The try block spans the whole function, so the first error ends the run with a failure status
// and later events are not baked.
int main(int argc, char** argv) try {
    if (argc != 3) {
        throw std::invalid_argument("Usage: pellando-bake-sounds ASSETS OUT");
    }
    Resources resources({argv[1]});
    const auto instruments = resources.Load<Synth::Instruments>("Sounds/instruments");
    for (const std::string& asset : resources.List(SoundEventsFolder)) {
        for (const auto& [key, recipe] : *resources.Load<SoundRecipes>(asset)) {
            // Asset, slash and key form the same name that SoundBank::Load derives from an event
            // path, which is how the game finds the clip.
            BakeEvent(asset + "/" + key, recipe, *instruments, argv[2]);
        }
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
