#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Resources.h"
#include "meta/locations/ILocationItem.h"

namespace Engine {
class ParticleSystem;
class SignalBus;
class SkeletonGraphic;
}  // namespace Engine

namespace Quarn::Pellando {

/// A location item that is played by the skeleton on its object. Unbuilt, it holds the last pose of "hide".
class SkeletonGraphicUILocationItem : public Engine::Component, public ILocationItem {
public:
    const LocationItemConfig& Config() const override { return *config; }
    const std::vector<ILocationItem*>& RequiredItems() const override { return requiredItems; }
    void SetRequiredItems(std::vector<ILocationItem*> items) override { requiredItems = std::move(items); }
    bool Built() const override { return built; }
    bool Available() const override;

    void Build(std::function<void()> onFinish) override;
    void Show() override;
    void Exhibit() override;
    void Reset() override;
    void PlayVfx() override;
    float BuildTime() const override;

private:
    Engine::SkeletonGraphic& Graphic() const;
    void Idle();
    Engine::Routine PlayOnce(std::string name, std::function<void()> onFinish);

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Asset<LocationItemConfig> config;
    Engine::Handle<Engine::ParticleSystem> buildParticleSystem;       // optional: the dust it raises as it goes up
    Engine::Handle<Engine::ParticleSystem> appearanceParticleSystem;  // optional: the shine once it stands
    std::vector<ILocationItem*> requiredItems;
    bool built = false;
    Engine::RunningRoutine playing;

    ENGINE_FIELDS(SkeletonGraphicUILocationItem, (Engine::Component), config, buildParticleSystem,
                  appearanceParticleSystem);
};

/// Stops a skeleton some time after the start.
/// No template places it; a location item whose skeleton should stand still once shown would carry it.
class SkeletonAnimationFreezer : public Engine::Component {
    void Start() override;

    Engine::Handle<Engine::SkeletonGraphic> skeletonGraphic;
    float delay = 1;  // seconds

    ENGINE_FIELDS(SkeletonAnimationFreezer, (Engine::Component), skeletonGraphic, delay);
};

}  // namespace Quarn::Pellando
