#include "ui/windows/notices/PurchaseNotices.h"

#include "ui/gui/animation/EndlessSpin.h"
#include "ui/gui/windows/WindowShower.h"
#include "ui/windows/settings/SettingsWindow.h"
#include "ui/windows/shop/OfferWindows.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(PurchaseInProgressWindow);
ENGINE_COMPONENT(PurchaseSuccessWindow);
ENGINE_COMPONENT(PurchaseErrorWindow);
ENGINE_COMPONENT(PurchaseCanceledWindow);
ENGINE_COMPONENT(PurchasesRestoredWindow);

void PurchaseInProgressWindow::Start() {
    Launch(Velto::GUI::EndlessSpin(*loadingImageTransform));
    Launch(Engine::After(Engine::RealSeconds(patience), [this] {
        for (const auto& object : shownWhenSlow) {
            object->SetActive(true);
        }
    }));
}

void PurchaseSuccessWindow::Show() {
    for (WindowBase* window : windowsContainer->Windows()) {
        if (dynamic_cast<IOfferWindow*>(window)) {
            window->Close();
        }
    }
    WindowBase::Show();
}

void PurchasesRestoredWindow::Close() {
    windowShower->Show<SettingsWindow>(Velto::GUI::WindowLayer::Foreground);
    WindowBase::Close();
}

}  // namespace Quarn::Pellando
