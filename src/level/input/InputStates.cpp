/*
 * Moves the pointer from idle through down, drag and up, and back to idle, firing a tap on the way
 * into the drag and swipes during it.
 */
#include "level/input/InputStates.h"

#include "engine/canvas/input/EventSystem.h"
#include "foundation/signals/LevelSignals.h"

namespace Quarn::Pellando {

void PointerIdleState::Update() {
    if (input->WasPointerPressed()) {
        machine.SetState<PointerDownState>();
    }
}

void PointerDownState::Update() {
    if (input->IsPointerHeld() && !eventSystem->IsPointerOverUi()) {
        signalBus->Fire<TapSignal>();
        machine.SetState<PointerDragState>();
    }
}

void PointerDragState::Update() {
    if (!input->IsPointerHeld()) {
        machine.SetState<PointerUpState>();
    } else if (const auto direction = DirectionOf(input->PointerPosition() - startPoint);
               direction != SwipeDirection::None) {
        signalBus->Fire(InputSwipeSignal{direction});
        // Measuring restarts here, so one long drag can report several swipes.
        startPoint = input->PointerPosition();
    }
}

// The longer axis alone decides. With a threshold of (50, 100), a move of (90, 95) gives None
// although x passes its own limit, and so does an exact diagonal.
SwipeDirection PointerDragState::DirectionOf(Engine::Vec2 swipe) const {
    const Engine::Vec2 length = glm::abs(swipe);
    if (length.y > length.x && length.y > machine.Threshold().y) {
        return swipe.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
    }
    if (length.x > length.y && length.x > machine.Threshold().x) {
        return swipe.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    }
    return SwipeDirection::None;
}

}  // namespace Quarn::Pellando
