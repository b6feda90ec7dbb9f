#pragma once

#include "engine/inject/Injected.h"

namespace Velto::GUI {
class WindowsContainer;
}

namespace Quarn::Pellando {

/// Tells the menu from a level, which share one scene.
class MenuChecker {
public:
    bool InMenu() const;

    /// True from the HUD's opening to its closing, with every window that comes over the level, such as the pause.
    bool InLevel() const;

private:
    Engine::Injected<Velto::GUI::WindowsContainer> windowsContainer;
};

}  // namespace Quarn::Pellando
