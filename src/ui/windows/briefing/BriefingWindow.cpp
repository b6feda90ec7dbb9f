/*
 * Fills in the window that offers a level and starts that level. Show refreshes the streak, the
 * cancel button and the level number. Play passes the whole start to the life check as a callback,
 * which may run after this window is gone and so reaches services and not members.
 */
#include "ui/windows/briefing/BriefingWindow.h"

#include "engine/canvas/Text.h"
#include "engine/inject/SignalBus.h"
#include "foundation/runtime/IPauseHandler.h"
#include "foundation/signals/LevelSignals.h"
#include "level/loop/CanPlayChecker.h"
#include "level/loop/MenuChecker.h"
#include "level/streak/StreakViews.h"
#include "profile/progress/LevelProgressData.h"
#include "ui/views/PreboosterUseToggler.h"
#include "ui/windows/briefing/StreakVictoryInfoWindow.h"
#include "ui/windows/level/CoreGameHUD.h"
#include "velto/gui/windows/WindowShower.h"

namespace Quarn::Pellando {

using Velto::GUI::WindowLayer;

ENGINE_COMPONENT(BriefingWindow);
// Registered here because that window is otherwise written wholly in its header.
ENGINE_COMPONENT(StreakVictoryInfoWindow);

void BriefingWindow::Show() {
    WindowBase::Show();
    streakVictory->SetStreakVictoryProgressBar();
    cancelButton->SetActive(menuChecker->InMenu());
    // The stored level counts from zero, so 0 reads "Level 1". The format is a field and not a
    // constant, hence fmt::runtime: a malformed one throws here instead of failing to compile.
    levelText->SetText(fmt::format(fmt::runtime(levelTextFormat), levelProgressData->visualLevel.Value() + 1));
}

void BriefingWindow::Play() {
    // Without a life the start waits for the lives window and outlives this one, so it holds only lasting services.
    canPlayChecker->Check([&bus = *signalBus, &pause = *pauseHandler, &shower = *windowShower, &menu = *menuChecker,
                           announceChoice = preboosterChoice->Announcer()] {
        // The chosen boosters are announced before either start signal is fired.
        announceChoice();
        pause.Resume();
        shower.Show<CoreGameHUD>(WindowLayer::Main);
        if (menu.InMenu()) {
            bus.Fire<PlayButtonSignal>();
        } else {
            bus.Fire<LevelRestartSignal>();
        }
        // Closed by type through the shower, since the callback holds no pointer to this window.
        shower.Close<BriefingWindow>();
    });
}

void BriefingWindow::SelectPrebooster(GameHelper type) {
    preboosterChoice->Select(type);
}

void BriefingWindow::ShowStreakVictoryInfoWindow() {
    windowShower->Show<StreakVictoryInfoWindow>(WindowLayer::Foreground);
    windowShower->SetAside<BriefingWindow>(WindowLayer::Foreground);
}

}  // namespace Quarn::Pellando
