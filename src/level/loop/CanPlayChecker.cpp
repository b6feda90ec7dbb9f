#include "level/loop/CanPlayChecker.h"

#include "ui/gui/windows/WindowShower.h"
#include "ui/windows/briefing/BriefingWindow.h"
#include "ui/windows/briefing/StreakVictoryInfoWindow.h"

namespace Quarn::Pellando {

using Velto::GUI::WindowLayer;

bool CanPlayChecker::Check(std::function<void()> onSuccess) {
    if (HasLife()) {
        if (onSuccess) {
            onSuccess();
        }
        return true;
    }

    SetAside<BriefingWindow>();
    SetAside<StreakVictoryInfoWindow>();
    return false;
}

bool CanPlayChecker::HasLife() const {
    const auto* lives = valueProvider ? valueProvider->TryProvideValue(ResourceType::Life) : nullptr;
    return !lives || lives->Value() > 0;
}

template <class Window>
void CanPlayChecker::SetAside() {
    if (Window* window = windowsContainer->TryGetWindow<Window>()) {
        windowsContainer->OnCurrentWindowClose([this] { windowShower->Show<Window>(WindowLayer::Foreground); });
        window->Close();
    }
}

}  // namespace Quarn::Pellando
