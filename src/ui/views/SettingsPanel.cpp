/*
 * Copies the stored settings onto their switches once, in Awake, and then hands every tap to the
 * stored data and to the applicator.
 */
#include "ui/views/SettingsPanel.h"

#include "device/settings/ISettingsApplicator.h"
#include "profile/local/GameSettingsLocalData.h"
#include "velto/gui/animation/BasicTweenAnimator.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(SettingsPanel);

void SettingsPanel::Awake() {
    for (const auto& [type, toggle] : gameSettingToggles) {
        const std::optional<bool> isOn = gameSettingsLocalData->TryGetSetting(type);
        // A type without a stored value gets no subscription, so its switch changes nothing but
        // itself.
        if (!isOn) {
            continue;
        }
        toggle->SetOn(*isOn);
        Keep(toggle->OnValueChanged.Subscribe([this, setting = type](bool value) {
            gameSettingsLocalData->ToggleSetting(setting, value);
            settingsApplicator->ApplySetting(setting, value);
        }));
        for (auto* animator : toggle->GetObject().GetComponentsInChildren<Velto::GUI::BasicTweenAnimator>()) {
            // The animators get the same state as a number, 1 for on.
            animator->ForceAnimate(*isOn ? 1 : 0);
        }
    }
}

void SettingsPanel::SaveSettings() {
    gameSettingsLocalData->Save();
}

}  // namespace Quarn::Pellando
