#pragma once

#include "level/loop/states/GameState.h"

namespace Velto::GUI {
class WindowShower;
}

namespace Quarn::Pellando {

class IMenuRewardsShow;
class IPauseHandler;
class UpdateAvailabilityReactor;

/// The menu. On arrival the rewards fly to their counters, and then the offers have their turn.
class GameMetaIdleState : public GameState {
public:
    using GameState::GameState;

    void Enter() override;
    void Exit() override;

private:
    Engine::Injected<Velto::GUI::WindowShower> windowShower;
    Engine::Injected<UpdateAvailabilityReactor> updateAvailabilityReactor;
    Engine::Injected<IPauseHandler> pauseHandler;
    Engine::Injected<IMenuRewardsShow> menuRewardsShow;
};

}  // namespace Quarn::Pellando
