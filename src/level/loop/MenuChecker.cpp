#include "level/loop/MenuChecker.h"

#include "ui/gui/windows/WindowsContainer.h"

namespace Quarn::Pellando {

bool MenuChecker::InMenu() const {
    return std::ranges::any_of(windowsContainer->Windows(), [](const Velto::GUI::WindowBase* window) {
        return window->GetObject().Name() == "MainMenuWindow";
    });
}

}  // namespace Quarn::Pellando
