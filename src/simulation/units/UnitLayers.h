#pragma once

namespace Quarn::Pellando {

// The render layers on which a unit is drawn.
inline constexpr const char* DraggableLayer = "Draggable";
inline constexpr const char* OutlineLayer = "Outline";

}  // namespace Quarn::Pellando
