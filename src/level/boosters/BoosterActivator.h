#pragma once

#include "engine/core/Event.h"
#include "engine/inject/Injected.h"
#include "engine/inject/Lifecycle.h"

namespace Engine {
class SignalBus;
}

namespace Velto::GUI {
class WindowShower;
}

namespace Quarn::Pellando {

class GameHelpersProgressData;
class LevelEnd;
class UserProfileDataSaver;
struct GameHelpersShopConfig;
struct TryActivateBoosterSignal;

/// Answers a booster's button: spends one and announces it, or offers a pack when none is left.
class BoosterActivator : public Engine::IInitializable {
public:
    void Initialize() override;

private:
    void OnTryActivateBooster(const TryActivateBoosterSignal& request);

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<GameHelpersProgressData> gameHelpersProgressData;
    Engine::Injected<Velto::GUI::WindowShower> windowShower;
    Engine::Injected<GameHelpersShopConfig> gameHelpersShopConfig;
    Engine::Injected<UserProfileDataSaver> userProfileDataSaver;
    Engine::Injected<LevelEnd> levelEnd;
    Engine::Subscription requests;
};

}  // namespace Quarn::Pellando
