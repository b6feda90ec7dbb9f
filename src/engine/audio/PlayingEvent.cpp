/*
 * Runs one event as a base voice and one voice per layer, all started together at gain 0 and then
 * faded by Update. The base level scales the layers too, so fading the base fades the whole event.
 * The base voice alone decides whether the event is playing; once it has ended, Update cuts the
 * layers.
 */
#include "engine/audio/PlayingEvent.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float LayerFadeSeconds = 0.25f;

}  // namespace

void PlayingEvent::Fader::Advance(float deltaTime) {
    // With 0.25 seconds and a frame of 0.05 the level moves by 0.2. With 0 seconds the reach is
    // the whole range, so the target is met at once.
    const float reach = seconds > 0 ? deltaTime / seconds : 1;
    level = std::clamp(target, level - reach, level + reach);
}

PlayingEvent::PlayingEvent(const SoundEvent& event, AudioMixer& mixer)
    : event(event), mixer(mixer), layers(event.layers.size(), Layer{{.seconds = LayerFadeSeconds}}) {}

void PlayingEvent::Start(float pitch) {
    Cut();
    age = 0;
    const SoundRecipe& recipe = event.recipe;
    const AudioMixerGroup* group = mixer.FindGroup(recipe.group);
    // Replaces the whole fader, which sets the level to 0 and forgets a fade-out. Layers keep
    // their level and target, so a parameter set before the start still counts.
    base = {.target = 1, .seconds = recipe.fadeIn};
    base.voice = mixer.Play({event.clip, group, recipe.loop > 0, 0, pitch});
    // Layers run silently from the start, so that they are on the beat whenever a parameter brings them in.
    for (std::size_t i = 0; i < layers.size(); ++i) {
        layers[i].voice = mixer.Play({event.layers[i], group, recipe.layers[i].loop > 0, 0, pitch});
    }
}

void PlayingEvent::FadeOut(float seconds) {
    base.target = 0;
    base.seconds = seconds;
}

void PlayingEvent::Cut() {
    mixer.Stop(base.voice);
    for (const Layer& layer : layers) {
        mixer.Stop(layer.voice);
    }
}

void PlayingEvent::SetParameter(std::string_view name, float value) {
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (const SoundLayer& recipe = event.recipe.layers[i]; recipe.parameter == name) {
            // With from at 2, a value of 2 brings the layer in and 1.9 takes it out. Update does
            // the fading.
            layers[i].target = value >= recipe.from ? 1 : 0;
            layers[i].heardFor = 0;
        }
    }
}

void PlayingEvent::SetPaused(bool paused) {
    mixer.SetPaused(base.voice, paused);
    for (const Layer& layer : layers) {
        mixer.SetPaused(layer.voice, paused);
    }
}

void PlayingEvent::Update(float deltaTime) {
    age += deltaTime;
    base.Advance(deltaTime);
    // The target is tested as well, since the level is also 0 when a fade-in begins.
    if (!IsPlaying() || (IsFadingOut() && base.level == 0)) {
        Cut();
        return;
    }
    mixer.SetGain(base.voice, base.level);
    for (std::size_t i = 0; i < layers.size(); ++i) {
        Layer& layer = layers[i];
        layer.heardFor += deltaTime;
        // A hold of 0 keeps the layer until a parameter takes it out; otherwise each SetParameter
        // call for it restarts the count.
        if (const float hold = event.recipe.layers[i].hold; hold > 0 && layer.heardFor > hold) {
            layer.target = 0;
        }
        layer.Advance(deltaTime);
        mixer.SetGain(layer.voice, base.level * layer.level);
    }
}

}  // namespace Engine
