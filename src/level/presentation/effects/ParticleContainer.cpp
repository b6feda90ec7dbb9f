/*
 * Plays a particle effect and logs which other effects come to lie over it. Enabled containers
 * enter themselves in a shared list; in LateUpdate each compares its screen bounds with those of
 * the others and keeps the hits for the next check. An effect takes part only once Initialize has
 * found its rectangle.
 */
#include "level/presentation/effects/ParticleContainer.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/render/particles/ParticleSystem.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(ParticleContainer);

void ParticleContainer::Initialize() {
    rectTransform = Engine::RectTransform::Of(GetObject());
}

void ParticleContainer::Play() {
    particleSystem->Play();
}

void ParticleContainer::InitAndPlay(Engine::Object& parent, std::optional<Engine::Vec3> position) {
    Initialize();
    GetObject().SetParent(parent);
    // Set after the parent, so that the change of parent cannot shift the final position.
    GetObject().SetPosition(position.value_or(parent.Position()));
    Play();
}

void ParticleContainer::OnEnable() {
    // The list is static and may hold handles whose objects are gone; these test false.
    std::erase_if(enabled, [](const auto& each) { return !each; });
    enabled.emplace_back(this);
}

void ParticleContainer::OnDisable() {
    std::erase_if(enabled, [this](const auto& each) { return !each || each.Get() == this; });
    // The erase above leaves only live handles of others. They must forget this effect too, so
    // that they log it again if it comes back.
    for (const auto& other : enabled) {
        std::erase_if(other->overlapping, [this](const auto& each) { return !each || each.Get() == this; });
    }
    overlapping.clear();
}

void ParticleContainer::LateUpdate() {
    if (!rectTransform) {
        return;  // not placed yet
    }
    const Engine::Box bounds = rectTransform->ScreenBounds();
    std::vector<Engine::Handle<ParticleContainer>> now;
    for (const auto& other : enabled) {
        if (other && other.Get() != this && other->rectTransform &&
            !bounds.Intersection(other->rectTransform->ScreenBounds()).IsEmpty()) {
            // Only a new overlap is logged: two placed effects that stay on each other for 60
            // frames give one line each, not 60.
            if (std::ranges::count(overlapping, other) == 0) {
                Engine::Log::Info("ob {0}", other->GetObject().Name());
            }
            now.push_back(other);
        }
    }
    overlapping = std::move(now);
}

float ParticleContainer::GetTimeToPlay() const {
    return particleSystem->Duration();
}

Engine::ParticleSystem& ParticleContainer::ParticleSystem() const {
    return *particleSystem;
}

// Needs an earlier Initialize or InitAndPlay, as the handle is empty until then.
Engine::RectTransform& ParticleContainer::RectTransform() const {
    return *rectTransform;
}

}  // namespace Quarn::Pellando
