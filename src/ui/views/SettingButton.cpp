/*
 * Keeps one flag and brings both sets of objects in line with it.
 */
#include "ui/views/SettingButton.h"

#include "engine/canvas/controls/Button.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(SettingButton);

void SettingButton::OnEnable() {
    // The flag outlives a disabling, so the objects are matched to it again here.
    SetOn(isOn);
    KeepWhileEnabled(button->Clicked.Subscribe([this] {
        SetOn(!isOn);
        OnValueChanged.Invoke(isOn);
    }));
}

void SettingButton::SetOn(bool value) {
    isOn = value;
    for (const auto& shown : onObjects) {
        shown->SetActive(isOn);
    }
    for (const auto& shown : offObjects) {
        shown->SetActive(!isOn);
    }
}

}  // namespace Quarn::Pellando
