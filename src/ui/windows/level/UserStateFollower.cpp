/*
 * Turns each focus event into a user state, written to the tracker.
 */
#include "ui/windows/level/UserStateFollower.h"

#include "profile/state/UserStateTracker.h"
#include "ui/windows/level/CoreGameHUD.h"
#include "velto/gui/windows/WindowBase.h"
#include "velto/gui/windows/WindowFocuser.h"

namespace Quarn::Pellando {

void UserStateFollower::Initialize() {
    focus = windowFocuser->OnWindowFocus.Subscribe([this](const Velto::GUI::WindowBase& window) {
        // Only the HUD counts as the board, so a pause window focused during a level gives Meta
        // until the HUD regains the focus.
        const bool atBoard = Velto::GUI::IsA(window, Engine::TypeId::Of<CoreGameHUD>());
        userStateTracker->Set(atBoard ? UserState::Core : UserState::Meta);
    });
}

}  // namespace Quarn::Pellando
