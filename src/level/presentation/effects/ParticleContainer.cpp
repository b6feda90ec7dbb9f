#include "level/presentation/effects/ParticleContainer.h"

#include "engine/canvas/RectTransform.h"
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
    GetObject().SetPosition(position.value_or(parent.Position()));
    Play();
}

float ParticleContainer::GetTimeToPlay() const {
    return particleSystem->Duration();
}

Engine::ParticleSystem& ParticleContainer::ParticleSystem() const {
    return *particleSystem;
}

Engine::RectTransform& ParticleContainer::RectTransform() const {
    return *rectTransform;
}

}  // namespace Quarn::Pellando
