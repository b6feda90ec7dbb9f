#pragma once

#include "level/loop/states/GameState.h"

namespace Quarn::Pellando {

class GroundFallSoundPlayer;
class LevelEnd;
class Timer;

/// The player's turn, against the timer. It lasts through the result, until the level is cleared.
class GamePlayingState : public GameState {
public:
    using GameState::GameState;

    void Enter() override;
    void Exit() override;

private:
    Engine::Injected<Timer> timer;
    Engine::Injected<LevelEnd> levelEnd;
    Engine::Injected<GroundFallSoundPlayer> groundFallSoundPlayer;
    Engine::Subscriptions subscriptions;
};

}  // namespace Quarn::Pellando
