#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class ParticleSystem;
class RectTransform;
}  // namespace Engine

namespace Quarn::Pellando {

/// A particle effect on the canvas. One that does not loop destroys its object when its last particle has gone, so
/// hold it by a handle.
///
/// Once placed, its rectangle is a trigger for the rectangles of the other effects: the log tells which effect comes
/// to lie over it ("ob " and that one's name), for tuning where effects stand.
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
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    /// The effects that are enabled now, for the triggers. By handle, as a run may end without disabling them.
    inline static std::vector<Engine::Handle<ParticleContainer>> enabled;

    Engine::Handle<Engine::ParticleSystem> particleSystem;
    Engine::Handle<Engine::RectTransform> rectTransform;
    std::vector<Engine::Handle<ParticleContainer>> overlapping;  // at the last check

    ENGINE_FIELDS(ParticleContainer, (Engine::Component), particleSystem);
};

}  // namespace Quarn::Pellando
