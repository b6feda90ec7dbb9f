/*
 * Leads the player from a finished location back to the main menu. The first touch or key press
 * fires the signal that loads the next location, before the menu is shown over it. Closing the
 * window of the last location brings the menu back and loads nothing.
 */
#include "ui/windows/locations/LocationFinishWindows.h"

#include "engine/host/Input.h"
#include "engine/inject/SignalBus.h"
#include "foundation/signals/LocationSignals.h"
#include "foundation/signals/WindowSignals.h"
#include "ui/windows/menu/MainMenuWindow.h"
#include "velto/gui/windows/WindowShower.h"

#include <utility>

namespace Quarn::Pellando {

using Velto::GUI::WindowLayer;

ENGINE_COMPONENT(NextLocationWindow);
ENGINE_COMPONENT(ContentFinishWindow);

void NextLocationWindow::Update() {
    if (input->WasPointerPressed() || input->WasAnyKeyPressed()) {
        Continue();
    }
}

void NextLocationWindow::Continue() {
    // A second press before the window is gone would fire the load signal again and skip a
    // location.
    if (std::exchange(isTriggered, true)) {
        return;
    }
    signalBus->Fire<LoadNextLocationSignal>();
    auto* mainMenu = windowShower->Show<MainMenuWindow>(WindowLayer::Main);
    signalBus->Fire(OnWindowShowSignal{"main_menu", "trigger"});
    if (mainMenu) {
        mainMenu->CreateNewLocationEffect();
    }
    Close();
}

void ContentFinishWindow::Close() {
    windowShower->Show<MainMenuWindow>(WindowLayer::Main);
    signalBus->Fire(OnWindowShowSignal{"main_menu", "trigger"});
    WindowBase::Close();
}

}  // namespace Quarn::Pellando
