/*
 * Resolves an event path to its recipe and baked clips, and keeps the result for later calls. Get
 * looks in the map first and falls back to Load, which finds the recipe in an asset and then has
 * LoadClip fetch the event's clip and one clip per layer. Layer names come from LayerClipName,
 * which the baker uses too.
 */
#include "engine/audio/SoundBank.h"

#include "engine/audio/Wave.h"
#include "engine/scene/Resources.h"

#include <fmt/format.h>

namespace Engine {
namespace {

constexpr std::string_view Scheme = "event:/";

[[noreturn]] void ThrowNotFound(std::string_view path) {
    throw std::runtime_error(fmt::format("There is no audio event {}", path));
}

}  // namespace

const SoundEvent& SoundBank::Get(std::string_view path) {
    const auto known = events.find(path);
    // Load runs before the insertion, so an event that throws is not stored and the next Get tries
    // again. Map nodes stay put, so references handed out earlier survive later insertions.
    return (known != events.end() ? known : events.emplace(path, Load(path)).first)->second;
}

SoundEvent SoundBank::Load(std::string_view path) const {
    if (!path.starts_with(Scheme)) {
        ThrowNotFound(path);
    }
    const auto name = std::filesystem::path(SoundEventsFolder) / path.substr(Scheme.size());
    const std::string asset = name.parent_path();
    if (!resources.Exists(asset)) {
        ThrowNotFound(path);
    }
    const SoundRecipes& recipes = *resources.Load<SoundRecipes>(asset);
    const auto recipe = recipes.find(name.filename());
    if (recipe == recipes.end()) {
        ThrowNotFound(path);
    }

    // The event holds a reference to the recipe, so the loaded asset must stay alive as long as
    // the stored event.
    SoundEvent event{std::string(path), recipe->second, LoadClip(name)};
    for (std::size_t layer = 0; layer < event.recipe.layers.size(); ++layer) {
        event.layers.push_back(LoadClip(LayerClipName(name, layer)));
    }
    return event;
}

AudioClip SoundBank::LoadClip(const std::string& name) const {
    const auto file = resources.Find(name, Wave::Extension);
    if (!file) {
        throw std::runtime_error(fmt::format("{} has not been baked", name));
    }
    return {*file, Wave::Seconds(*file)};
}

}  // namespace Engine
