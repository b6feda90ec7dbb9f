/*
 * Offers two ways out: confirming starts play through the main menu, and closing can lead to the
 * tasks.
 */
#include "ui/windows/menu/EarnStarsWindow.h"

#include "engine/core/Log.h"
#include "ui/windows/locations/TasksWindow.h"
#include "ui/windows/menu/MainMenuWindow.h"
#include "velto/gui/windows/WindowShower.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(EarnStarsWindow);

void EarnStarsWindow::Confirm() {
    if (auto* mainMenu = windowsContainer->TryGetWindow<MainMenuWindow>()) {
        mainMenu->Play();
    } else {
        Engine::Log::Error("Can't get MainMenuWindow from WindowsContainer!");
    }
    // Names the base on purpose: the override below could open the tasks over the level about to
    // start.
    WindowBase::Close();
}

void EarnStarsWindow::Close() {
    if (showTasksWindowOnClose) {
        windowShower->Show<TasksWindow>(Velto::GUI::WindowLayer::Foreground);
    }
    WindowBase::Close();
}

}  // namespace Quarn::Pellando
