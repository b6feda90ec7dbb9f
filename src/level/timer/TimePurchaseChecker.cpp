/*
 * Answers the end of the countdown: it renews the rewarded-view period if that is due, shows the
 * time offer, announces the window and pauses the game.
 */
#include "level/timer/TimePurchaseChecker.h"

#include "device/ads/AdsConfig.h"
#include "engine/inject/SignalBus.h"
#include "foundation/runtime/IPauseHandler.h"
#include "foundation/signals/WindowSignals.h"
#include "level/timer/Timer.h"
#include "profile/local/AdsLocalData.h"
#include "velto/gui/windows/WindowShower.h"
#include "velto/gui/windows/WindowType.h"

namespace Quarn::Pellando {

// Serves only as a tag that names the window to show, so a declaration is enough.
class TimePurchaseWindow;

void TimePurchaseChecker::Initialize() {
    timeUp = timer->TimeUp.Subscribe(this, &TimePurchaseChecker::OnTimeUp);
}

void TimePurchaseChecker::OnTimeUp() {
    // A new period of rewarded views opens before the window reads what is left of them.
    if (const RewardedPlacementConfig* placement = adsConfig->TryGetPlacementConfig(AdPlacement::LevelExtensionTime)) {
        // The data is saved only when the check reports a reset. Without a placement config the
        // offer still appears, and this step is skipped.
        if (adsLocalData->GetOrCreateData(AdPlacement::LevelExtensionTime).CheckPeriodReset(placement->period)) {
            adsLocalData->Save();
        }
    }
    signalBus->Fire(WindowOpenedSignal{
        windowShower->Show(Velto::GUI::WindowType<TimePurchaseWindow>, Velto::GUI::WindowLayer::Foreground)});
    pauseHandler->Pause();
}

}  // namespace Quarn::Pellando
