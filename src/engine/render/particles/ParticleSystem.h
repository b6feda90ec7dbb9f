#pragma once

#include "engine/render/Renderables.h"
#include "engine/render/particles/ParticleSimulation.h"

namespace Engine {

/// Plays a particle effect around its object. A `ParticleRenderer` beside it shows it in the world, a
/// `ParticleGraphic` on the canvas.
class ParticleSystem : public Component {
public:
    /// From the start.
    void Play();
    /// Removes the particles at once.
    void Stop() { simulation.reset(); }

    bool IsPlaying() const { return simulation.has_value(); }
    float Duration() const { return effect->duration; }
    const std::optional<ParticleSimulation>& Simulation() const { return simulation; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    Asset<ParticleEffect> effect{std::make_shared<ParticleEffect>()};
    bool playOnEnable = false;
    bool unscaledTime = false;
    bool destroyWhenDone = false;  // the whole object, once the last particle has gone

    std::optional<ParticleSimulation> simulation;

    ENGINE_FIELDS(ParticleSystem, (Component), effect, playOnEnable, unscaledTime, destroyWhenDone);
};

/// Shows the particles of its object's `ParticleSystem` in the world, facing the camera.
class ParticleRenderer : public Renderable {
protected:
    void Awake() override { system = RequireComponent<ParticleSystem>(); }
    void AddTo(RenderFrame& frame) const override;

private:
    Handle<ParticleSystem> system;

    ENGINE_FIELDS(ParticleRenderer, (Renderable));
};

}  // namespace Engine
