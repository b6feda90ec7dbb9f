#include "level/loop/CanPlayChecker.h"

#include "ui/windows/briefing/BriefingWindow.h"
#include "ui/windows/briefing/StreakVictoryInfoWindow.h"
#include "ui/windows/levelshop/GainLivesWindow.h"
#include "velto/gui/windows/WindowShower.h"

namespace Quarn::Pellando {

using Velto::GUI::WindowLayer;

bool CanPlayChecker::Check(std::function<void()> onSuccess) {
    if (HasLife()) {
        if (onSuccess) {
            onSuccess();
        }
        return true;
    }

    if (auto* livesWindow = windowShower->Show<GainLivesWindow>(WindowLayer::Foreground)) {
        livesWindow->Init(/*showBuyOption=*/true, /*useNoMoreLivesTitle=*/true, std::move(onSuccess));
    }
    windowShower->SetAside<BriefingWindow>(WindowLayer::Foreground);
    windowShower->SetAside<StreakVictoryInfoWindow>(WindowLayer::Foreground);
    return false;
}

bool CanPlayChecker::HasLife() const {
    const auto* lives = valueProvider ? valueProvider->TryProvideValue(ResourceType::Life) : nullptr;
    return !lives || lives->Value() > 0;
}

}  // namespace Quarn::Pellando
