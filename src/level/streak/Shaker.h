#pragma once

#include "engine/scene/Factories.h"

namespace Engine {
class Camera;
class SignalBus;
class SkeletonGraphic;
}  // namespace Engine

namespace Quarn::Pellando {

class LevelProgressData;
struct StreakVictoryConfig;

/// The streak's bonus on stage: it swallows pairs of units and pours them out merged.
/// It stands in the world, where the units can fly to it, and is drawn on a canvas over that spot.
class Shaker : public Engine::Component {
public:
    using Factory = Engine::TemplateFactory<Shaker>;

private:
    void Awake() override;
    void Start() override { Launch(Perform()); }
    void LateUpdate() override;
    Engine::Routine Perform();

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<StreakVictoryConfig> streakVictoryConfig;
    Engine::Injected<LevelProgressData> levelProgressData;
    Engine::Injected<Engine::Camera> camera;

    Engine::Handle<Engine::SkeletonGraphic> skeletonAnimation;
    Engine::Handle<Engine::Object> mergeObjectFirstPosition;  // its mouth

    // The seconds before each of its three steps.
    float setMergeObjectFirstPosition = 0;
    float startMerge = 0;
    float complete = 0;

    ENGINE_FIELDS(Shaker, (Engine::Component), skeletonAnimation, mergeObjectFirstPosition, setMergeObjectFirstPosition,
                  startMerge, complete);
};

}  // namespace Quarn::Pellando
