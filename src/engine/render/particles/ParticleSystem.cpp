/*
 * Holds at most one running simulation: playing fills it, updating advances it, and the renderer
 * draws it for as long as it exists.
 */
#include "engine/render/particles/ParticleSystem.h"

#include "engine/core/Clock.h"

namespace Engine {

ENGINE_COMPONENT(ParticleSystem);
ENGINE_COMPONENT(ParticleRenderer);

void ParticleSystem::Play() {
    simulation.emplace(effect, Random::Current().Fork());
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

void ParticleSystem::Update() {
    if (!simulation) {
        return;
    }
    simulation->Advance(unscaledTime ? UnscaledDeltaTime() : DeltaTime());
    if (!simulation->IsAlive()) {
        // This empties the optional, so the simulation must not be used below this line.
        Stop();
        if (destroyWhenDone) {
            GetObject().Destroy();
        }
    }
}

void ParticleRenderer::AddTo(RenderFrame& frame) const {
    if (const auto& simulation = system->Simulation()) {
        simulation->AddTo(frame, GetObject().Position(), GetObject().Scale().x);
    }
}

}  // namespace Engine
