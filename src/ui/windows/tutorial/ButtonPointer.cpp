/*
 * Keeps an arrow, its glow and its text lined up with a target button, again on every late update.
 */
#include "ui/windows/tutorial/ButtonPointer.h"

#include "engine/canvas/Text.h"

namespace Quarn::Pellando {

using Engine::Box;
using Engine::Vec3;

ENGINE_COMPONENT(ButtonPointer);

void ButtonPointer::SetTarget(Engine::RectTransform& value) {
    target = value;
    Aim();
}

void ButtonPointer::SetText(std::string value) {
    text->SetText(std::move(value));
}

void ButtonPointer::Aim() {
    if (!target) {
        return;
    }
    const Box button = target->ScreenBounds();
    const bool isInLowerPart = safeArea->ScreenBounds().Center().y > button.Center().y;
    Engine::Object& pointer = GetObject();
    // Unturned the arrow points up, so above a button in the lower half it is turned over to point
    // down.
    pointer.SetLocalRotation(Engine::FromEuler({0, 0, isInLowerPart ? 180 : 0}));
    // Half of both heights makes the edges touch: a button 100 high and an arrow 60 high lie 80
    // apart, centre to centre.
    const float distance = (button.Height() + Engine::RectTransform::Of(pointer).ScreenBounds().Height()) / 2;
    pointer.SetPosition({button.Center().x, button.Center().y + (isInLowerPart ? distance : -distance), 0});
    glow->SetPosition({button.Center(), 0});
    PlaceTextField();
}

void ButtonPointer::PlaceTextField() {
    Engine::Object& field = textField->GetObject();
    field.SetRotation(Engine::NoRotation);
    // Starting from the default place each time keeps earlier shifts from adding up.
    field.SetLocalPosition(defaultTextFieldPosition);

    const Box room = safeArea->ScreenBounds();
    const Box box = textField->ScreenBounds();
    // In a room from 0 to 1000, a box from 900 to 1100 moves by -100. If the box is wider than the
    // room, its left edge wins.
    const float shift = std::max(room.min.x - box.min.x, std::min(0.0f, room.max.x - box.max.x));
    field.SetPosition(field.Position() + Vec3(shift, 0, 0));
}

}  // namespace Quarn::Pellando
