/*
 * Sets the user state on each window focus: Core when the focused window is a CoreGameHUD, Meta
 * for any other.
 */
#include "profile/state/UserStateTracker.h"

#include "velto/gui/windows/WindowBase.h"
#include "velto/gui/windows/WindowFocuser.h"

namespace Quarn::Pellando {

class CoreGameHUD;

void UserStateTracker::Initialize() {
    focus = windowFocuser->OnWindowFocus.Subscribe([this](const Velto::GUI::WindowBase& window) {
        state.SetValue(Velto::GUI::IsA(window, Engine::TypeId::Of<CoreGameHUD>()) ? UserState::Core : UserState::Meta);
    });
}

}  // namespace Quarn::Pellando
