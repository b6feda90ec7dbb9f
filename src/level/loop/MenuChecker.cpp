#include "level/loop/MenuChecker.h"

#include "ui/gui/windows/WindowsContainer.h"
#include "ui/windows/level/CoreGameHUD.h"
#include "ui/windows/menu/MainMenuWindow.h"

namespace Quarn::Pellando {

bool MenuChecker::InMenu() const {
    return windowsContainer->Contains<MainMenuWindow>();
}

bool MenuChecker::InLevel() const {
    return windowsContainer->Contains<CoreGameHUD>();
}

}  // namespace Quarn::Pellando
