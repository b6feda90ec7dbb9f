#pragma once

#include "engine/core/Event.h"
#include "engine/inject/Injected.h"

namespace Engine {
class SignalBus;
}

namespace Quarn::Pellando {

class AutoMergeBoosterMarkSystem;
class AutoMergePreboosterMarkSystem;
class AutoMergeShakerSystem;
struct BoosterActivatedSignal;
struct PreboosterAnimationReadyToActivateSignal;
struct PreboostersConfig;
struct StreakVictoryConfig;

/// Tells the board how many pairs to merge for the pair booster, the magnet and the shaker. It lives for one level.
class AutoMergeActivator {
public:
    AutoMergeActivator();

private:
    void OnBoosterActivated(const BoosterActivatedSignal& signal);
    void OnPreboosterAnimationReadyToActivate(const PreboosterAnimationReadyToActivateSignal& signal);
    void OnShakerActivated();

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<AutoMergeBoosterMarkSystem> boosterSystem;
    Engine::Injected<AutoMergePreboosterMarkSystem> preboosterSystem;
    Engine::Injected<AutoMergeShakerSystem> shakerSystem;
    Engine::Injected<PreboostersConfig> preboostersConfig;
    Engine::Injected<StreakVictoryConfig> streakVictoryConfig;
    Engine::Subscriptions subscriptions;
};

}  // namespace Quarn::Pellando
