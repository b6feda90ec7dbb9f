#pragma once

#include "engine/scene/Component.h"
#include "foundation/economy/GameHelper.h"
#include "profile/counters/IValueProvider.h"

namespace Engine {
class Image;
class SignalBus;
}  // namespace Engine

namespace Velto::GUI {
class WindowShower;
class WindowsContainer;
}  // namespace Velto::GUI

namespace Quarn::Pellando {

struct GameHelpersShopConfig;
struct ShopItemConfig;

/// Takes a pre-booster along into the next level, or offers a pack of it when the player has none.
class PreboosterUseToggler : public Engine::Component {
public:
    GameHelper PreboosterType() const { return preboosterType; }
    bool Selected() const { return selected; }
    void Select() { SetSelected(true); }
    void Toggle();

private:
    void OnEnable() override { SetSelected(false); }
    void SetSelected(bool value);
    void Offer(const ShopItemConfig& pack);

    Engine::Injected<ICounterProvider<GameHelper>> preboosterCountProvider;
    Engine::Injected<GameHelpersShopConfig> gameHelpersShopConfig;
    Engine::Injected<Velto::GUI::WindowShower> windowShower;
    Engine::Injected<Velto::GUI::WindowsContainer> windowsContainer;
    GameHelper preboosterType = GameHelper::None;
    Engine::Handle<Engine::Object> checkMarkIcon;
    Engine::Handle<Engine::Object> countView;
    Engine::Handle<Engine::Image> background;
    std::string enabledBackground;  // resource paths
    std::string disabledBackground;
    bool selected = false;

    ENGINE_FIELDS(PreboosterUseToggler, (Engine::Component), preboosterType, checkMarkIcon, countView, background,
                  enabledBackground, disabledBackground, Toggle);
};

/// The row of toggles in a window that starts a level.
class PreboosterChoice : public Engine::Component {
public:
    void Select(GameHelper prebooster);

    /// What tells the level of the present choice. It may be called after the window has gone.
    std::function<void()> Announcer() const;

private:
    Engine::Injected<Engine::SignalBus> signalBus;
    std::vector<Engine::Handle<PreboosterUseToggler>> preboosterUseTogglers;

    ENGINE_FIELDS(PreboosterChoice, (Engine::Component), preboosterUseTogglers);
};

}  // namespace Quarn::Pellando
