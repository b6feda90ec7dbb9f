/*
 * Declares a window that is filled in Show() and saved in Close(), with the purchase restore split
 * in two: RestorePurchases() starts it and OnRestored() takes the answer.
 */
#pragma once

#include "velto/gui/windows/WindowBase.h"

namespace Engine {
class Application;
class Text;
}  // namespace Engine

namespace Velto::Purchasing {
class IIapSystem;
}

namespace Quarn::Pellando {

class SettingsPanel;
class UserServerProfileData;

/// The menu's settings: the switches, and the id that support asks for.
class SettingsWindow : public Velto::GUI::WindowBase {
public:
    void Show() override;
    void Close() override;

    void CopyOnTap();
    // Hands the link on as given, so it must be complete.
    void Redirect(const std::string& link);
    void RestorePurchases();
    void ShowCheatsWindow();

private:
    // Runs when the purchase system reports the outcome, and closes this window in either case.
    void OnRestored(bool success);

    Engine::Injected<UserServerProfileData> userServerProfileData;
    Engine::InjectedLate<Velto::Purchasing::IIapSystem> iapSystem;
    Engine::Injected<Engine::Application> application;

    Engine::Handle<SettingsPanel> settingsPanel;
    Engine::Handle<Engine::Text> userIdText;
    Engine::Handle<Engine::Object> restorePurchaseButton;

    ENGINE_FIELDS(SettingsWindow, (Velto::GUI::WindowBase), settingsPanel, userIdText, restorePurchaseButton, CopyOnTap,
                  RestorePurchases, ShowCheatsWindow);
};

}  // namespace Quarn::Pellando
