#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/inject/Injected.h"
#include "engine/inject/Lifecycle.h"

namespace Engine {
class SignalBus;
}

namespace Quarn::Pellando {

class AutoMergePreboosterMarkSystem;
struct PreboosterActivatedSignal;

/// Reports the magnet as applied after five merges or, on a board with fewer pairs, when those it began are done.
class MagnetApplyingChecker : public Engine::IInitializable {
public:
    void Initialize() override;

private:
    void OnPreboosterActivated(const PreboosterActivatedSignal& signal);
    Engine::Routine StartChecking(int targetMergeUnitCount);

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<AutoMergePreboosterMarkSystem> magnetSystem;
    Engine::Injected<Engine::RoutineScheduler> scheduler;
    Engine::Subscriptions subscriptions;
    Engine::RunningRoutine checking;
};

}  // namespace Quarn::Pellando
