#include "level/tutorial/UiTutorialTimerToggler.h"

#include "engine/inject/SignalBus.h"
#include "foundation/signals/LevelSignals.h"
#include "level/timer/Timer.h"
#include "ui/windows/tutorial/TutorialWindow.h"
#include "velto/gui/windows/WindowsContainer.h"

namespace Quarn::Pellando {

UiTutorialTimerToggler::UiTutorialTimerToggler() {
    subscriptions += windowsContainer->OnWindowAdd.Subscribe([this] { PauseUnderTutorial(); });
    subscriptions += signalBus->Subscribe<ResumeGameSignal>([this] { PauseUnderTutorial(); });
    subscriptions += windowsContainer->OnWindowRemove.Subscribe([this](Velto::GUI::WindowBase& window) {
        if (dynamic_cast<TutorialWindow*>(&window)) {
            timer->Continue();
        }
    });
}

void UiTutorialTimerToggler::PauseUnderTutorial() {
    if (windowsContainer->Contains<TutorialWindow>()) {
        timer->Pause();
    }
}

}  // namespace Quarn::Pellando
