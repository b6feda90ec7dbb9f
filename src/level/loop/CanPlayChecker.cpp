#include "level/loop/CanPlayChecker.h"

#include "level/loop/ILivesOfferWindow.h"
#include "velto/gui/windows/WindowShower.h"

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
            windowShower->ShowAs<ILivesOfferWindow>(Engine::TypeId::Of<GainLivesWindow>(), WindowLayer::Foreground)) {
        livesWindow->Init(/*showBuyOption=*/true, /*useNoMoreLivesTitle=*/true, std::move(onSuccess));
    }
    windowShower->SetAside(Engine::TypeId::Of<BriefingWindow>(), WindowLayer::Foreground);
    windowShower->SetAside(Engine::TypeId::Of<StreakVictoryInfoWindow>(), WindowLayer::Foreground);
    return false;
}

bool CanPlayChecker::HasLife() const {
    const auto* lives = valueProvider ? valueProvider->TryProvideValue(ResourceType::Life) : nullptr;
    return !lives || lives->Value() > 0;
}

}  // namespace Quarn::Pellando
