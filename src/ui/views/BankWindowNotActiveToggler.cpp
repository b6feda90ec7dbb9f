#include "ui/windows/shop/BankWindow.h"
#include "velto/gui/windows/WindowsContainer.h"

namespace Quarn::Pellando {

/// Hides an object while the bank is open.
/// No template places it; a part of the HUD that must not show over the bank would carry it.
class BankWindowNotActiveToggler : public Engine::Component {
    void OnEnable() override {
        KeepWhileEnabled(windowsContainer->OnWindowAdd.Subscribe(
            [this](Velto::GUI::WindowLayer, Velto::GUI::WindowBase& window) { Toggle(window, false); }));
        KeepWhileEnabled(windowsContainer->OnWindowRemove.Subscribe(
            [this](Velto::GUI::WindowBase& window) { Toggle(window, true); }));
    }

    void Toggle(const Velto::GUI::WindowBase& window, bool isShown) {
        if (dynamic_cast<const BankWindow*>(&window)) {
            gameObjectToToggle->SetActive(isShown);
        }
    }

    Engine::Injected<Velto::GUI::WindowsContainer> windowsContainer;
    Engine::Handle<Engine::Object> gameObjectToToggle;  // not the toggler's own, or it would stop listening

    ENGINE_FIELDS(BankWindowNotActiveToggler, (Engine::Component), gameObjectToToggle);
};
ENGINE_COMPONENT(BankWindowNotActiveToggler);

}  // namespace Quarn::Pellando
