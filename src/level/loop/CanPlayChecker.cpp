/*
 * Gates an action on the player having a life. With one, the action runs inside the call; without
 * one, it is handed to the lives offer, and the briefing and streak windows are set aside.
 */
#include "level/loop/CanPlayChecker.h"

#include "level/loop/ILivesOfferWindow.h"
#include "velto/gui/windows/WindowShower.h"
#include "velto/gui/windows/WindowType.h"

namespace Quarn::Pellando {

class BriefingWindow;
class GainLivesWindow;
class StreakVictoryInfoWindow;

using Velto::GUI::WindowLayer;

bool CanPlayChecker::Check(std::function<void()> onSuccess) {
    if (HasLife()) {
        if (onSuccess) {
            onSuccess();
        }
        return true;
    }

    if (auto* livesWindow =
            windowShower->ShowAs<ILivesOfferWindow>(Velto::GUI::WindowType<GainLivesWindow>, WindowLayer::Foreground)) {
        // The action moves into the window, so nothing here can run it afterwards.
        livesWindow->Init(/*showBuyOption=*/true, /*useNoMoreLivesTitle=*/true, std::move(onSuccess));
    }
    windowShower->SetAside(Velto::GUI::WindowType<BriefingWindow>, WindowLayer::Foreground);
    windowShower->SetAside(Velto::GUI::WindowType<StreakVictoryInfoWindow>, WindowLayer::Foreground);
    return false;
}

bool CanPlayChecker::HasLife() const {
    // A missing provider or Life counter counts as having a life; a counter at 0 or below blocks
    // play.
    const auto* lives = valueProvider ? valueProvider->TryProvideValue(ResourceType::Life) : nullptr;
    return !lives || lives->Value() > 0;
}

}  // namespace Quarn::Pellando
