/*
 * Draws styled text and lays it out only when the result is asked for. `Layout` keeps its result
 * together with the area it was made for, and both drawing and the search for links go through it.
 */
#include "engine/canvas/Text.h"

#include <limits>

namespace Engine {

ENGINE_COMPONENT(Text);

void Text::ReadJson(const JsonReader& in) {
    std::vector<std::string_view> styleKeys;
    ForEachField<TextStyle>([&](std::string_view key, auto field) {
        // The key is noted even if the template lacks it, so `ReadFields` gets the full list of
        // style keys.
        if (const auto value = in.Find(styleKeys.emplace_back(key))) {
            Engine::ReadJson(*value, style.*field);
        }
    });
    ReadFields(in, *this, std::move(styleKeys));
}

void Text::SetText(std::string value) {
    if (value != text) {
        text = std::move(value);
        Invalidate();
    }
}

const TextLayout& Text::Layout() {
    // An empty `laidOutIn` differs from any area, so resetting it is enough to force a new layout.
    if (laidOutIn != Area()) {
        laidOutIn = Area();
        layout = TextLayout(text, style, Area(), *sprites);
    }
    return layout;
}

std::optional<std::string> Text::LinkAt(Vec2 screenPoint) {
    const Vec2 point = GetRectTransform().ToScreen().Unapply(screenPoint);
    for (const TextLayout::Link& link : Layout().Links()) {
        if (link.box.Contains(point)) {
            return link.id;
        }
    }
    return std::nullopt;
}

void Text::Arrange() {
    if (fit != Fit::None) {
        // Only a fit to the height alone wraps at the present width.
        const float maxWidth = fit == Fit::Height ? Area().Width() : std::numeric_limits<float>::infinity();
        FitToContent(GetRectTransform(), fit, TextLayout::Measure(text, style, maxWidth, *sprites) + MarginSize());
    }
}

void Text::Draw(const Brush& brush) {
    if (!text.empty() && GetColor().a > 0.0f) {
        brush.DrawText(Layout(), style, GetPaint());
    }
}

void Text::Invalidate() {
    laidOutIn.reset();
    if (fit != Fit::None) {
        GetRectTransform().InvalidateLayout();
    }
}

}  // namespace Engine
