#include "level/loop/MenuChecker.h"

#include "velto/gui/windows/WindowsContainer.h"

namespace Quarn::Pellando {

class CoreGameHUD;
class MainMenuWindow;

bool MenuChecker::InMenu() const {
    return windowsContainer->Contains(Engine::TypeId::Of<MainMenuWindow>());
}

bool MenuChecker::InLevel() const {
    return windowsContainer->Contains(Engine::TypeId::Of<CoreGameHUD>());
}

}  // namespace Quarn::Pellando
