/*
 * Answers from the windows currently in the container, MainMenuWindow for the menu and CoreGameHUD
 * for a level, so both answers can be false.
 */
#include "level/loop/MenuChecker.h"

#include "velto/gui/windows/WindowType.h"
#include "velto/gui/windows/WindowsContainer.h"

namespace Quarn::Pellando {

class CoreGameHUD;
class MainMenuWindow;

bool MenuChecker::InMenu() const {
    return windowsContainer->Contains(Velto::GUI::WindowType<MainMenuWindow>);
}

bool MenuChecker::InLevel() const {
    return windowsContainer->Contains(Velto::GUI::WindowType<CoreGameHUD>);
}

}  // namespace Quarn::Pellando
