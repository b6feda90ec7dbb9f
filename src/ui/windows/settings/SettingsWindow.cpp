/*
 * Shows the support id, saves the settings when the window closes, and runs a purchase restore. A
 * restore puts up a progress window until the purchase system calls back; OnRestored() then swaps
 * it for a window that tells the result. Links and the clipboard go through the application.
 */
#include "ui/windows/settings/SettingsWindow.h"

#include "engine/canvas/Text.h"
#include "engine/host/Application.h"
#include "profile/commit/UserServerProfileData.h"
#include "ui/debug/CheatViews.h"
#include "ui/views/SettingsPanel.h"
#include "ui/windows/notices/Notices.h"
#include "ui/windows/notices/PurchaseNotices.h"
#include "velto/gui/windows/WindowShower.h"
#include "velto/purchasing/IIapSystem.h"

namespace Quarn::Pellando {

using Velto::GUI::WindowLayer;

ENGINE_COMPONENT(SettingsWindow);

void SettingsWindow::Show() {
    WindowBase::Show();
    userIdText->SetText(userServerProfileData->SupportID());
    restorePurchaseButton->SetActive(false);
}

void SettingsWindow::Close() {
    WindowBase::Close();
    // This window saves the settings only here, so closing through the base class alone would skip
    // it.
    settingsPanel->SaveSettings();
}

void SettingsWindow::CopyOnTap() {
    application->SetClipboard(userServerProfileData->SupportID());
}

void SettingsWindow::Redirect(const std::string& link) {
    application->OpenUrl(link);
}

void SettingsWindow::RestorePurchases() {
    windowShower->Show<PurchaseInProgressWindow>(WindowLayer::Foreground);
    iapSystem->Restore(Guard([this](bool success) { OnRestored(success); }));
}

void SettingsWindow::OnRestored(bool success) {
    windowShower->Close<PurchaseInProgressWindow>();
    // Runs on failure too, and so saves the settings either way.
    Close();
    if (success) {
        windowShower->Show<PurchasesRestoredWindow>(WindowLayer::Foreground);
    } else if (auto* error = windowShower->Show<ErrorWindow>(WindowLayer::Foreground)) {
        error->SetErrorText("Something wrong, try again later!");
    }
}

void SettingsWindow::ShowCheatsWindow() {
    windowShower->Show<CheatsWindow>(WindowLayer::Foreground);
}

}  // namespace Quarn::Pellando
