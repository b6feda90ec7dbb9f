#pragma once

namespace Engine {
class RectTransform;
}

namespace Velto::GUI::RectTransformExtension {

/// Makes the rectangle fill its parent exactly.
void StretchToParent(Engine::RectTransform& rect);

/// Makes it a point in the middle of its parent.
void Reset(Engine::RectTransform& rect);

}  // namespace Velto::GUI::RectTransformExtension
