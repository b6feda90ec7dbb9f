/*
 * Owns every event instance and drives them all once per frame. CreateInstance puts a PlayingEvent
 * in the list and hands out a weak handle, whose Start comes back to Audio::Start; there the
 * recipe's spacing, voice limit and pitch apply before a clip reaches the mixer. Update advances
 * the fades, then the mixer, then frees the instances that are both released and silent.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/PlayingEvent.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/Wave.h"
#include "engine/core/Clock.h"
#include "engine/core/FrameLoop.h"
#include "engine/host/Application.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float GiveWaySeconds = 0.04f;

}  // namespace

Audio::Audio(Resources& resources, FrameLoop& loop, Application& application)
    : bank(std::make_unique<SoundBank>(resources)) {
    mixer.AddGroup("Music");
    mixer.AddGroup("Sfx");
    hooks += loop.On(Phase::Present, [this] { Update(UnscaledDeltaTime()); });
    // No frames run in the background, so nothing could fade out there.
    hooks += application.PauseChanged.Subscribe([this](bool away) { mixer.SetSuspended(away || paused); });
}

// Members go in reverse order, so the instances, which stop their voices as they go, end before
// the mixer and the bank they refer to.
Audio::~Audio() = default;

EventInstance Audio::CreateInstance(std::string_view path) {
    return {*this, instances.emplace_back(std::make_shared<PlayingEvent>(bank->Get(path), mixer))};
}

EventInstance Audio::PlayOneShot(std::string_view path) {
    const EventInstance instance = CreateInstance(path);
    // Releasing first is fine, as only Update erases: by then the sound has its voices, or Start
    // has turned it away and it can go.
    instance.Release();
    instance.Start();
    return instance;
}

const AudioClip& Audio::ClipOf(std::string_view path) {
    return bank->Get(path).clip;
}

void Audio::PauseAllEvents(bool value) {
    paused = value;
    for (const auto& instance : instances) {
        instance->SetPaused(paused);
    }
}

std::vector<std::string> Audio::PlayingEvents() const {
    std::vector<std::string> paths;
    for (const auto& instance : instances) {
        if (instance->IsPlaying() && !instance->IsFadingOut()) {
            paths.push_back(instance->Event().path);
        }
    }
    return paths;
}

void Audio::Update(float deltaTime) {
    // While held, a sound that was stopped must not come back for its fade when the others resume.
    const bool held = paused || mixer.IsSuspended();
    for (const auto& instance : instances) {
        instance->Update(held && !instance->IsFadingOut() ? 0 : deltaTime);
    }
    // Comes after the fades, so that the output gets the gains of this frame.
    mixer.Update(deltaTime);
    std::erase_if(instances, [](const auto& instance) { return instance->released && !instance->IsPlaying(); });
}

void Audio::Start(PlayingEvent& instance) {
    const SoundRecipe& recipe = instance.Event().recipe;
    std::vector<PlayingEvent*> twins;
    for (const auto& other : instances) {
        if (other.get() != &instance && &other->Event() == &instance.Event() && other->IsPlaying() &&
            !other->IsFadingOut()) {
            twins.push_back(other.get());
        }
    }
    // Equal sounds that start together would only add up to one loud one.
    if (recipe.loop == 0 && std::ranges::any_of(twins, [&](auto* twin) { return twin->Age() < recipe.spacing; })) {
        return;
    }
    // With voices at 3 and three twins playing, the oldest gives way to the new one. With 0 one
    // sound still plays, since an empty list skips this.
    if (!twins.empty() && std::ssize(twins) >= recipe.voices) {
        std::ranges::max(twins, {}, &PlayingEvent::Age)->FadeOut(GiveWaySeconds);
    }

    // Pitches take turns for each event: with three of them, four starts use entries 0, 1, 2, 0. A
    // start refused above uses up no turn.
    const std::size_t turn = timesStarted[&instance.Event()]++;
    instance.Start(recipe.pitches.empty() ? 1 : Wave::SemitonesToRatio(recipe.pitches[turn % recipe.pitches.size()]));
    // New voices begin unpaused, so one started during PauseAllEvents has to be held here.
    instance.SetPaused(paused);
}

}  // namespace Engine
