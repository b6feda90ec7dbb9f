#include "device/ads/showing/IAdsShower.h"
#include "engine/canvas/Graphic.h"
#include "engine/inject/Injected.h"
#include "engine/scene/Component.h"

namespace Quarn::Pellando {

/// The settings of a cheat panel's ads switch. The cheat itself is not part of the shipped game.
/// No template places it; it would sit on the ads switch of the cheats window.
class CheatInterstitialsToggler : public Engine::Component {
    Engine::InjectedLate<IAdsShower> adsShower;
    Engine::Handle<Engine::Graphic> graphic;
    Engine::Color enabledColor;
    Engine::Color disabledColor;

    ENGINE_FIELDS(CheatInterstitialsToggler, (Engine::Component), graphic, enabledColor, disabledColor);
};

ENGINE_COMPONENT(CheatInterstitialsToggler);

}  // namespace Quarn::Pellando
