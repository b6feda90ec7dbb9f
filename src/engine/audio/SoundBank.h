#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundRecipe.h"

namespace Engine {

class Resources;

/// An event's recipe with the clips that were baked from it.
struct SoundEvent {
    std::string path;
    const SoundRecipe& recipe;
    AudioClip clip;
    std::vector<AudioClip> layers = {};
};

/// Finds events by path, each when it is first asked for.
class SoundBank {
public:
    explicit SoundBank(Resources& resources) : resources(resources) {}

    /// Throws when there is no such event, or it was not baked.
    const SoundEvent& Get(std::string_view path);

private:
    SoundEvent Load(std::string_view path) const;
    AudioClip LoadClip(const std::string& name) const;

    Resources& resources;
    std::map<std::string, SoundEvent, std::less<>> events;
};

}  // namespace Engine
