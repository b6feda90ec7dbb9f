/*
 * Declares a game state whose Exit must follow its Enter, as it gives input back and removes the
 * object that Enter made.
 */
#pragma once

#include "level/loop/states/GameState.h"
#include "level/streak/Shaker.h"

namespace Quarn::Pellando {

class ExtendedSoundPlayer;
class UiInputToggler;

/// The shaker has the stage: the player can only watch.
class StreakVictoryGettingBonusState : public GameState {
public:
    using GameState::GameState;

    void Enter() override;
    void Exit() override;

private:
    Engine::Injected<StreakVictoryConfig> streakVictoryConfig;
    Engine::Injected<Shaker::Factory> shakerFactory;
    Engine::Injected<UiInputToggler> uiInputToggler;
    Engine::Injected<ExtendedSoundPlayer> sounds{"Multiple"};
    // The parent of the shaker, not the shaker itself; empty until Enter.
    Engine::Handle<Engine::Object> shakerRoot;
};

}  // namespace Quarn::Pellando
