/*
 * Declares a one-use queue that is driven by signals. The object has to live until its last
 * activation, because the subscriptions and the routine that waits between two activations belong
 * to it.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/inject/Factory.h"
#include "foundation/economy/GameHelper.h"

#include <deque>
#include <vector>

namespace Engine {
class SignalBus;
}

namespace Quarn::Pellando {

struct PreboosterAppliedSignal;
struct PreboostersConfig;

/// Activates pre-boosters by their priority, each once the one before it has been applied. The first starts at once.
class PreboosterApplyingScheduler {
public:
    using Factory = Engine::Factory<PreboosterApplyingScheduler, std::vector<GameHelper>>;

    // Copies the list, so the argument need not outlive the call. The first
    // PreboosterActivatedSignal is fired before this returns, so its listeners must be subscribed
    // by then.
    explicit PreboosterApplyingScheduler(const std::vector<GameHelper>& preboosters);

private:
    int GetPreboosterPriority(GameHelper prebooster) const;
    void StartActivatingNextPrebooster();
    void OnPreboosterApplied(const PreboosterAppliedSignal& applied);
    Engine::Routine WaitAndStartActivatingNextPrebooster();

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<PreboostersConfig> preboostersConfig;
    Engine::Injected<Engine::RoutineScheduler> scheduler;
    // Those still to come, the next at the front; the active one has already left.
    std::deque<GameHelper> preboostersToActivate;
    // Keeps the last type after the queue has run empty.
    GameHelper currentlyActivatingPrebooster = GameHelper::None;
    Engine::Subscriptions subscriptions;
    Engine::RunningRoutine interval;
};

}  // namespace Quarn::Pellando
