#pragma once

#include "engine/canvas/text/TextStyle.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SpriteCache;
struct Sprite;
struct Symbol;

/// A text broken into lines and placed in a box, at the largest size of its style that fits there.
class TextLayout {
public:
    struct Glyph {
        char32_t character = 0;
        Vec2 pen{};  // on the baseline
        std::optional<Color> color;
    };

    struct Icon {
        const Sprite* sprite = nullptr;
        Box box;
    };

    /// The part of a link that lies on one line.
    struct Link {
        std::string id;
        Box box;
        float baseline = 0.0f;
    };

    /// The room that the text takes at its full size, in lines no longer than `maxWidth`.
    static Vec2 Measure(std::string_view text, const TextStyle& style, float maxWidth, SpriteCache& sprites);

    TextLayout() = default;
    /// A box without width or height does not limit the text that way: it is only aligned to it. Icons come from
    /// `sprites`.
    TextLayout(std::string_view text, const TextStyle& style, const Box& box, SpriteCache& sprites);

    float FontSize() const { return fontSize; }
    std::size_t LineCount() const { return lineCount; }
    const Box& Bounds() const { return bounds; }
    std::span<const Glyph> Glyphs() const { return glyphs; }
    std::span<const Icon> Icons() const { return icons; }
    std::span<const Link> Links() const { return links; }

private:
    void PlaceLine(std::span<const Symbol> line, Vec2 pen, const TextStyle& style,
                   std::span<const std::string> linkIds);

    float fontSize = 0.0f;
    std::size_t lineCount = 0;
    Box bounds;
    std::vector<Glyph> glyphs;
    std::vector<Icon> icons;
    std::vector<Link> links;
};

}  // namespace Engine
