/*
 * Turns one pointer into presses, clicks, drags and wheel turns by raycasting the canvases and
 * walking up from the element hit. Process drives the rest: it closes a stale press, opens a new
 * one, feeds it through Hold and closes it on release. A press can hold a pressed handler and a
 * grabbed drag handler at once, until the pointer moves far enough and the drag takes over.
 */
#include "engine/canvas/input/EventSystem.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/host/Input.h"

namespace Engine {
namespace {

constexpr float DragThreshold = 20.0f;  // reference pixels

}  // namespace

template <class Handler>
Handler* EventSystem::Find(Vec2 screenPoint) const {
    const CanvasStack::Entry* hit = isEnabled ? canvases.Gather().Raycast(screenPoint) : nullptr;
    if (hit == nullptr || !hit->state.isInteractable) {
        return nullptr;
    }
    // The nearest enabled handler wins, starting with the hit element itself and going up through
    // its parents.
    for (Object* object = &hit->element->GetObject(); object != nullptr; object = object->Parent()) {
        if (Handler* handler = object->GetComponent<Handler>(); handler != nullptr && handler->IsEnabled()) {
            return handler;
        }
    }
    return nullptr;
}

bool EventSystem::IsOverUi(Vec2 screenPoint) const {
    return canvases.Gather().Raycast(screenPoint) != nullptr;
}

PointerHandler* EventSystem::HandlerAt(Vec2 screenPoint) const {
    PointerHandler* handler = Find<PointerHandler>(screenPoint);
    return handler != nullptr && handler->IsInteractable() ? handler : nullptr;
}

void EventSystem::Process(const Input& input) {
    position = input.PointerPosition();
    if (input.WasPointerPressed() || !isEnabled) {
        EndDrag();
        EndPress();
    }
    if (input.Wheel() != 0.0f) {
        if (DragHandler* scrolled = Find<DragHandler>(position)) {
            scrolled->OnWheel(input.Wheel());
        }
    }
    if (input.WasPointerPressed()) {
        Press(input.PressPosition());
    }
    Hold();
    if (!input.IsPointerHeld()) {
        // Chosen before EndPress empties `pressed` and called after it, so the handler hears
        // OnPointerUp first. A press that became a drag has no pressed handler left, hence no
        // click.
        const Handle<PointerHandler> clicked = pressed && HandlerAt(position) == pressed.Get() ? pressed : nullptr;
        EndDrag();
        EndPress();
        if (clicked) {
            clicked->OnPointerClick(position);
        }
    }
}

void EventSystem::Press(Vec2 point) {
    pressPosition = point;
    pressed = HandlerAt(point);
    grabbed = Find<DragHandler>(point);
    if (grabbed) {
        grabbed->OnGrab();
    }
    if (pressed) {
        pressed->OnPointerDown(point);
    }
}

void EventSystem::Hold() {
    // At a canvas scale of 2 the pointer has to travel more than 40 pixels.
    if (grabbed && !isDragging && glm::distance(position, pressPosition) > DragThreshold * canvases.Scale()) {
        EndPress();
        isDragging = true;
        grabbed->OnBeginDrag(pressPosition);
    }
    if (grabbed && isDragging) {
        grabbed->OnDrag(position);
    }
    if (pressed) {
        pressed->OnPointerHeld(position);
    }
}

void EventSystem::EndPress() {
    // Emptied before the call, so a nested EndPress finds nothing and sends no second OnPointerUp.
    if (const auto handler = std::exchange(pressed, nullptr)) {
        handler->OnPointerUp();
    }
}

void EventSystem::EndDrag() {
    const auto handler = std::exchange(grabbed, nullptr);
    if (std::exchange(isDragging, false) && handler) {
        handler->OnEndDrag();
    }
}

}  // namespace Engine
