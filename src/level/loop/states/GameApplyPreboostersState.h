/*
 * Declares the state that sits between the spawn or streak bonus and play. Enter creates a
 * scheduler for the spent pre-boosters, and Exit destroys it, so its lifetime is bounded by the
 * state.
 */
#pragma once

#include "level/loop/states/GameState.h"
#include "level/preboosters/PreboosterApplyingScheduler.h"

namespace Quarn::Pellando {

class ChosenPreboostersStorageCreator;
class PreboosterApplyingChecker;
class PreboosterUserQuantitySpender;

/// The chosen pre-boosters are paid for and take effect, before the timer starts.
class GameApplyPreboostersState : public GameState {
public:
    using GameState::GameState;

    void Enter() override;
    void Exit() override { scheduler.reset(); }

private:
    Engine::Injected<PreboosterUserQuantitySpender> spender;
    Engine::Injected<PreboosterApplyingChecker> checker;
    Engine::Injected<ChosenPreboostersStorageCreator> storageCreator;
    Engine::Injected<PreboosterApplyingScheduler::Factory> schedulerFactory;
    // Stays null when nothing was spent; resetting it in Exit is harmless then.
    std::unique_ptr<PreboosterApplyingScheduler> scheduler;
};

}  // namespace Quarn::Pellando
