#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

namespace Quarn::Pellando {

/// An on/off switch that shows one of two sets of objects.
class SettingButton : public Engine::Component {
public:
    bool IsOn() const { return isOn; }
    /// Tells nobody.
    void SetOn(bool value);

    Engine::Event<bool> OnValueChanged;  // by a tap

private:
    void OnEnable() override;

    Engine::Handle<Engine::Button> button;
    std::vector<Engine::Handle<Engine::Object>> onObjects;
    std::vector<Engine::Handle<Engine::Object>> offObjects;
    bool isOn = true;

    ENGINE_FIELDS(SettingButton, (Engine::Component), button, onObjects, offObjects);
};

}  // namespace Quarn::Pellando
