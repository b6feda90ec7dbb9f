#pragma once

#include "engine/core/Event.h"
#include "engine/inject/Injected.h"
#include "engine/inject/Lifecycle.h"

namespace Velto::GUI {
class WindowFocuser;
}

namespace Quarn::Pellando {

class UserStateTracker;

/// Tells the tracker by the focused window whether the player is at the board or among the menus: at the board
/// while the HUD has the focus, among the menus under any other window.
class UserStateFollower : public Engine::IInitializable {
public:
    void Initialize() override;

private:
    Engine::Injected<Velto::GUI::WindowFocuser> windowFocuser;
    Engine::Injected<UserStateTracker> userStateTracker;
    Engine::Subscription focus;
};

}  // namespace Quarn::Pellando
