/*
 * Finds an element's rectangle on first use and keeps it, and lets groups and masks restrict the
 * state their branch inherits.
 */
#include "engine/canvas/CanvasElement.h"

namespace Engine {

ENGINE_COMPONENT(CanvasGroup);
ENGINE_COMPONENT(CanvasLayer);
ENGINE_COMPONENT(RectMask);

RectTransform& CanvasElement::GetRectTransform() const {
    if (!rectTransform) {
        rectTransform = RectTransform::Of(GetObject());
    }
    return *rectTransform;
}

void CanvasGroup::Affect(CanvasState& state) const {
    // A nested group cannot undo the one above it: 0.5 within 0.5 gives 0.25, and a flag once
    // false stays false.
    state.alpha *= alpha;
    state.isInteractable &= interactable;
    state.blocksRaycasts &= blocksRaycasts;
}

void RectMask::Affect(CanvasState& state) const {
    state.clip = state.clip.Intersection(state.toScreen.Bounds(GetRectTransform().Bounds()));
}

}  // namespace Engine
