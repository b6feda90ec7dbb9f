#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class ParticleSystem;
class RectTransform;
}  // namespace Engine

namespace Quarn::Pellando {

/// A particle effect on the canvas. One that does not loop destroys its object when its last particle has gone, so
/// hold it by a handle.
class ParticleContainer : public Engine::Component {
public:
    void Initialize();
    void Play();
    /// `position` is a point of the screen; without one the effect sits on its parent.
    void InitAndPlay(Engine::Object& parent, std::optional<Engine::Vec3> position = {});

    float GetTimeToPlay() const;
    Engine::ParticleSystem& ParticleSystem() const;
    Engine::RectTransform& RectTransform() const;

private:
    Engine::Handle<Engine::ParticleSystem> particleSystem;
    Engine::Handle<Engine::RectTransform> rectTransform;

    ENGINE_FIELDS(ParticleContainer, (Engine::Component), particleSystem);
};

}  // namespace Quarn::Pellando
