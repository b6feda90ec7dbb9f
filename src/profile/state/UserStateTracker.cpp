#include "profile/state/UserStateTracker.h"

#include "ui/windows/level/CoreGameHUD.h"
#include "velto/gui/windows/WindowFocuser.h"

namespace Quarn::Pellando {

void UserStateTracker::Initialize() {
    focus = windowFocuser->OnWindowFocus.Subscribe([this](const Velto::GUI::WindowBase& window) {
        state.SetValue(dynamic_cast<const CoreGameHUD*>(&window) ? UserState::Core : UserState::Meta);
    });
}

}  // namespace Quarn::Pellando
