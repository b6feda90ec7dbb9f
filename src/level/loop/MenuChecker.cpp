#include "level/loop/MenuChecker.h"

#include "ui/gui/windows/WindowsContainer.h"
#include "ui/windows/menu/MainMenuWindow.h"

namespace Quarn::Pellando {

bool MenuChecker::InMenu() const {
    return windowsContainer->Contains<MainMenuWindow>();
}

}  // namespace Quarn::Pellando
