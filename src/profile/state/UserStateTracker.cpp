#include "profile/state/UserStateTracker.h"

#include "ui/gui/windows/WindowFocuser.h"
#include "ui/windows/level/CoreGameHUD.h"

namespace Quarn::Pellando {

void UserStateTracker::Initialize() {
    focus = windowFocuser->OnWindowFocus.Subscribe([this](const Velto::GUI::WindowBase& window) {
        state.SetValue(dynamic_cast<const CoreGameHUD*>(&window) ? UserState::Core : UserState::Meta);
    });
}

}  // namespace Quarn::Pellando
