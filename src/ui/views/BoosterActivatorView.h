#pragma once

#include "engine/scene/Component.h"
#include "foundation/economy/GameHelper.h"

namespace Engine {
class Button;
class Image;
class SignalBus;
}  // namespace Engine

namespace Quarn::Pellando {

struct BoosterActivatedSignal;
struct BoostersConfig;

/// A booster's button on the HUD. It works while the level is played, and rests after each use.
class BoosterActivatorView : public Engine::Component {
public:
    void Activate();

private:
    void Awake() override;
    void OnEnable() override;
    void OnBoosterActivated(const BoosterActivatedSignal& signal);
    void SetPlaying(bool isPlaying);

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<BoostersConfig> boostersConfig;
    Engine::Handle<Engine::Button> button;
    Engine::Handle<Engine::Image> recharge;  // fills up over the resting button
    GameHelper boosterType = GameHelper::None;
    float cooldownInSeconds = 0;
    Engine::RunningRoutine cooldown;

    ENGINE_FIELDS(BoosterActivatorView, (Engine::Component), button, recharge, boosterType, Activate);
};

}  // namespace Quarn::Pellando
