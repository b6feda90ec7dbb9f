#pragma once

#include "engine/canvas/Box.h"
#include "engine/core/Math.h"

namespace Engine {

/// How a text is set. Thicknesses are in units of the font size, so they shrink with a text that has to fit.
struct TextStyle {
    float fontSize = 48.0f;
    float minFontScale = 0.4f;  // a text shrinks this far to fit its box; 1 keeps its size
    Alignment align = Alignment::Center;
    bool wrap = true;
    bool markup = true;  // off for text that players wrote
    float lineSpacing = 1.2f;
    float weight = 0.012f;
    Color outline{0.0f, 0.0f, 0.0f, 0.0f};
    float outlineWidth = 0.085f;
    float shadow = 0.05f;  // how far the outline reaches down beyond its width
    Color linkColor{0.14f, 0.5f, 0.85f, 1.0f};

    ENGINE_FIELDS(TextStyle, (), fontSize, minFontScale, align, wrap, markup, lineSpacing, weight, outline,
                  outlineWidth, shadow, linkColor);
};

}  // namespace Engine
