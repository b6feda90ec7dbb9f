/*
 * Follows the full-lives flag while enabled: at the maximum the button cannot be pressed and the
 * listed objects are switched off, and below it both are restored.
 */
#include "engine/canvas/controls/Button.h"
#include "profile/lives/RecoverInterfaces.h"

namespace Quarn::Pellando {

/// Offers a button and some objects only while there is room for another life.
class LivesNotMaxActiveButtonToggler : public Engine::Component {
    void OnEnable() override {
        auto& isMaxValue = lifeMaxValueChecker->IsMaxValue();
        KeepWhileEnabled(isMaxValue.AddListener([this](bool, bool isMax) { CheckActive(isMax); }));
        // Applies the present value at once, as it may have changed while the component was
        // disabled and not listening.
        CheckActive(isMaxValue);
    }

    void CheckActive(bool isMax) {
        if (targetButton) {
            targetButton->SetInteractable(!isMax);
        }
        for (const auto& target : targetObjects) {
            target->SetActive(!isMax);
        }
    }

    Engine::Injected<ILifeMaxValueChecker> lifeMaxValueChecker;
    Engine::Handle<Engine::Button> targetButton;  // optional
    // Must not hold the toggler's own object: once switched off, it would stop listening and could
    // not switch itself on again.
    std::vector<Engine::Handle<Engine::Object>> targetObjects;

    ENGINE_FIELDS(LivesNotMaxActiveButtonToggler, (Engine::Component), targetButton, targetObjects);
};
ENGINE_COMPONENT(LivesNotMaxActiveButtonToggler);

}  // namespace Quarn::Pellando
