/*
 * Places a rectangle by the two corners it spans, given as shares of its parent from 0 to 1.
 */
#include "velto/gui/RectTransformExtension.h"

#include "engine/canvas/RectTransform.h"

namespace Velto::GUI::RectTransformExtension {

void StretchToParent(Engine::RectTransform& rect) {
    rect.Span({0, 0}, {1, 1});
}

void Reset(Engine::RectTransform& rect) {
    rect.Span({0.5f, 0.5f}, {0.5f, 0.5f});
}

}  // namespace Velto::GUI::RectTransformExtension
