#include "level/loop/MenuChecker.h"

#include "ui/windows/level/CoreGameHUD.h"
#include "ui/windows/menu/MainMenuWindow.h"
#include "velto/gui/windows/WindowsContainer.h"

namespace Quarn::Pellando {

bool MenuChecker::InMenu() const {
    return windowsContainer->Contains<MainMenuWindow>();
}

bool MenuChecker::InLevel() const {
    return windowsContainer->Contains<CoreGameHUD>();
}

}  // namespace Quarn::Pellando
