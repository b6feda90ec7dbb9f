#pragma once

#include "engine/canvas/RectTransform.h"

namespace Engine {
class Text;
}

namespace Quarn::Pellando {

/// An arrow with a text, on the side of a button where the screen has more room. Unturned, it points up.
class ButtonPointer : public Engine::Component {
public:
    void SetTarget(Engine::RectTransform& value);
    void SetText(std::string value);

private:
    /// It follows, since a resized screen moves the button.
    void LateUpdate() override { Aim(); }
    void Aim();
    void PlaceTextField();

    Engine::Handle<Engine::RectTransform> safeArea;
    Engine::Handle<Engine::RectTransform> textField;
    Engine::Handle<Engine::Text> text;
    Engine::Vec3 defaultTextFieldPosition{0};
    Engine::Handle<Engine::Object> glow;  // goes behind the button
    Engine::Handle<Engine::RectTransform> target;

    ENGINE_FIELDS(ButtonPointer, (Engine::Component), safeArea, textField, text, defaultTextFieldPosition, glow);
};

}  // namespace Quarn::Pellando
