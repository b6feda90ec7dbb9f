/*
 * Keeps the level timer paused for as long as the container holds a TutorialWindow. Each added
 * window and each resume leads to the same check, and removing a TutorialWindow lets the timer
 * continue.
 */
#include "level/tutorial/UiTutorialTimerToggler.h"

#include "engine/inject/SignalBus.h"
#include "foundation/signals/LevelSignals.h"
#include "level/timer/Timer.h"
#include "velto/gui/windows/WindowBase.h"
#include "velto/gui/windows/WindowType.h"
#include "velto/gui/windows/WindowsContainer.h"

namespace Quarn::Pellando {

class TutorialWindow;

UiTutorialTimerToggler::UiTutorialTimerToggler() {
    // The check looks at the whole container, so a window that opens over the tutorial also
    // triggers a pause.
    subscriptions += windowsContainer->OnWindowAdd.Subscribe([this] { PauseUnderTutorial(); });
    subscriptions += signalBus->Subscribe<ResumeGameSignal>([this] { PauseUnderTutorial(); });
    subscriptions += windowsContainer->OnWindowRemove.Subscribe([this](Velto::GUI::WindowBase& window) {
        if (Velto::GUI::IsA(window, Velto::GUI::WindowType<TutorialWindow>)) {
            timer->Continue();
        }
    });
}

void UiTutorialTimerToggler::PauseUnderTutorial() {
    if (windowsContainer->Contains(Velto::GUI::WindowType<TutorialWindow>)) {
        timer->Pause();
    }
}

}  // namespace Quarn::Pellando
