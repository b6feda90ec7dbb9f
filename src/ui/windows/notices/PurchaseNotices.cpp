/*
 * Notices for a purchase under way and for its outcome. An outcome window pauses a level that is
 * still running and remembers having done so, so that Close undoes only its own pause. The success
 * notice first closes the offers, then shows itself the same way.
 */
#include "ui/windows/notices/PurchaseNotices.h"

#include "engine/core/Clock.h"
#include "foundation/runtime/IPauseHandler.h"
#include "level/loop/MenuChecker.h"
#include "ui/windows/settings/SettingsWindow.h"
#include "ui/windows/shop/OfferWindows.h"
#include "velto/gui/animation/EndlessSpin.h"
#include "velto/gui/windows/WindowShower.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(PurchaseInProgressWindow);
ENGINE_COMPONENT(PurchaseSuccessWindow);
ENGINE_COMPONENT(PurchaseErrorWindow);
ENGINE_COMPONENT(PurchaseCanceledWindow);
ENGINE_COMPONENT(PurchasesRestoredWindow);

void PurchaseInProgressWindow::Start() {
    Launch(Velto::GUI::EndlessSpin(*loadingImageTransform));
    // Counted in real seconds, so a stopped game clock does not delay the way out.
    Launch(Engine::After(Engine::RealSeconds(patience), [this] {
        for (const auto& object : shownWhenSlow) {
            object->SetActive(true);
        }
    }));
}

void PurchaseOutcomeWindow::Show() {
    // A time scale of 0 means that the level already stands still, so the flag stays false and
    // Close leaves the pause alone.
    if (menuChecker->InLevel() && Engine::Clock::Current().TimeScale() != 0) {
        pauseHandler->Pause();
        holdsLevel = true;
    }
    WindowBase::Show();
}

void PurchaseOutcomeWindow::Close() {
    // Reads and clears the flag in one step, so a second Close cannot resume twice.
    if (std::exchange(holdsLevel, false)) {
        pauseHandler->Resume();
    }
    WindowBase::Close();
}

void PurchaseSuccessWindow::Show() {
    // One fixed order, whichever opened last: a close action filed for an offer runs only while it is the last shown.
    windowShower->Close<BigOfferWindow>();
    windowShower->Close<SmallOfferWindow>();
    windowShower->Close<BoostersOfferWindow>();
    windowShower->Close<ConversionOfferWindow>();
    windowShower->Close<NoAds1OfferWindow>();
    windowShower->Close<NoAds2OfferWindow>();
    // Comes last, so the time scale is checked after the offers were told to close.
    PurchaseOutcomeWindow::Show();
}

void PurchasesRestoredWindow::Close() {
    windowShower->Show<SettingsWindow>(Velto::GUI::WindowLayer::Foreground);
    WindowBase::Close();
}

}  // namespace Quarn::Pellando
