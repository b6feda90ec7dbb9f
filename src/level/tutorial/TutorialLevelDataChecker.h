#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class SignalBus;
}

namespace Quarn::Pellando {

class LevelProgressData;
class TutorialProgressData;
struct BoostersLockConfig;

/// Asks for the tutorial of a helper at every change of level, from the one that unlocks it until it has been seen.
class TutorialLevelDataChecker : public Engine::Component {
    void Start() override;
    void Check(int oldLevel, int newLevel);

    Engine::Injected<BoostersLockConfig> boostersLockConfig;
    Engine::Injected<LevelProgressData> levelProgressData;
    Engine::Injected<TutorialProgressData> tutorialProgressData;
    Engine::Injected<Engine::SignalBus> signalBus;

    ENGINE_FIELDS(TutorialLevelDataChecker, (Engine::Component));
};

}  // namespace Quarn::Pellando
