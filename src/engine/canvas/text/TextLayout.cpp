/*
 * Breaks marked-up text into lines, finds a font size that fits the box, and places glyphs, icons
 * and link areas. Line breaking works in units of the font size, so pixel widths are divided by
 * the size going in and results multiplied by it coming out. Measure stops after breaking at full
 * size; the constructor repeats the breaking while it shrinks, then aligns the block and sends
 * each line to PlaceLine.
 */
#include "engine/canvas/text/TextLayout.h"

#include "engine/canvas/drawing/Sprite.h"
#include "engine/canvas/text/Font.h"
#include "engine/canvas/text/Markup.h"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

// In units of the font size. A line is one unit high, with its capitals in the middle.
constexpr float CapHeight = 0.7f;
constexpr float Ascent = (1.0f + CapHeight) / 2.0f;
constexpr float IconHeight = 1.2f;
// Absorbs float rounding, so that a box as wide as the measured text does not wrap it.
constexpr float RoundingSlack = 0.001f;

constexpr float ShrinkStep = 0.95f;
constexpr float Unlimited = std::numeric_limits<float>::infinity();

/// Outlined letters stand a little apart, or their outlines would swallow the gaps.
float AdvanceOf(const Symbol& symbol, const TextStyle& style) {
    if (symbol.icon != nullptr) {
        return IconHeight * symbol.icon->size.x / symbol.icon->size.y;
    }
    // With the default weight and outline width, a visible outline gives 0.012 + 0.017 = 0.029.
    const float tracking = style.weight + (style.outline.a > 0.0f ? style.outlineWidth / 5.0f : 0.0f);
    return Font::Default().Advance(symbol.character) + tracking;
}

struct Line {
    // A view into the parsed symbols, which must outlive the line.
    std::span<const Symbol> symbols;
    float width = 0.0f;
};

/// Lines, measured in units of the font size.
struct Paragraph {
    std::vector<Line> lines;
    Vec2 size{};
};

/// Takes the longest run of whole words that fits, but at least one, and the space or line break after it.
Line TakeLine(std::span<const Symbol>& rest, const TextStyle& style, float maxWidth) {
    Line line;
    float width = 0.0f;
    for (std::size_t i = 0; i <= rest.size(); ++i) {
        const bool endsLine = i == rest.size() || rest[i].character == U'\n';
        if (endsLine || rest[i].character == U' ') {
            // `line` holds the last break that fitted. With every symbol 0.5 wide and a limit of
            // 2.5, "aa bb cc" reaches 2.5 at the second break and 4.0 at the end, so "aa bb" is
            // returned.
            if (style.wrap && width > maxWidth + RoundingSlack && !line.symbols.empty()) {
                break;
            }
            line = {rest.first(i), width};
        }
        if (endsLine) {
            break;
        }
        width += AdvanceOf(rest[i], style);
    }
    // The extra one skips the space or line break. It also makes an empty line use up a symbol,
    // without which BreakLines would not end.
    rest = rest.subspan(std::min(line.symbols.size() + 1, rest.size()));
    return line;
}

Paragraph BreakLines(std::span<const Symbol> symbols, const TextStyle& style, float maxWidth) {
    Paragraph paragraph;
    while (!symbols.empty()) {
        const Line& line = paragraph.lines.emplace_back(TakeLine(symbols, style, maxWidth));
        paragraph.size.x = std::max(paragraph.size.x, line.width);
        paragraph.size.y += paragraph.lines.size() == 1 ? 1.0f : style.lineSpacing;
    }
    return paragraph;
}

}  // namespace

Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, float maxWidth, SpriteCache& sprites) {
    return BreakLines(ParseMarkup(text, sprites, style.markup).symbols, style, maxWidth / style.fontSize).size *
           style.fontSize;
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const Box& box, SpriteCache& sprites)
    : fontSize(style.fontSize) {
    const MarkedText marked = ParseMarkup(text, sprites, style.markup);
    const Vec2 room(box.Width() > 0.0f ? box.Width() : Unlimited, box.Height() > 0.0f ? box.Height() : Unlimited);
    const float minFontSize = std::max(style.fontSize * style.minFontScale, 1.0f);

    Paragraph paragraph = BreakLines(marked.symbols, style, room.x / fontSize);
    // Lines are broken anew at each size, since smaller letters let more words onto a line: 48,
    // 45.6, 43.32 and so on. At the minimum the loop stops even if the text still does not fit,
    // and it then spills out of the box according to its alignment.
    while (fontSize > minFontSize && glm::any(glm::greaterThan(paragraph.size, room / fontSize + RoundingSlack))) {
        fontSize = std::max(fontSize * ShrinkStep, minFontSize);
        paragraph = BreakLines(marked.symbols, style, room.x / fontSize);
    }

    const Vec2 alignment = ToFraction(style.align);
    const Vec2 size = paragraph.size * fontSize;
    bounds.min = box.min + (box.Size() - size) * alignment;
    bounds.max = bounds.min + size;
    lineCount = paragraph.lines.size();

    float baseline = bounds.max.y - Ascent * fontSize;
    for (const Line& line : paragraph.lines) {
        const float left = bounds.min.x + (size.x - line.width * fontSize) * alignment.x;
        PlaceLine(line.symbols, {left, baseline}, style, marked.linkIds);
        baseline -= style.lineSpacing * fontSize;
    }
}

void TextLayout::PlaceLine(std::span<const Symbol> line, Vec2 pen, const TextStyle& style,
                           std::span<const std::string> linkIds) {
    std::optional<std::size_t> openLink;
    for (const Symbol& symbol : line) {
        const float advance = AdvanceOf(symbol, style) * fontSize;
        const Vec2 center = pen + Vec2(advance, CapHeight * fontSize) / 2.0f;
        if (symbol.icon != nullptr) {
            icons.push_back({symbol.icon, Box::Around(center, {advance, IconHeight * fontSize})});
        } else if (symbol.character > U' ') {
            // Spaces and control characters draw nothing but still move the pen. A link's colour
            // wins over a colour tag.
            glyphs.push_back({symbol.character, pen, symbol.link ? style.linkColor : symbol.color});
        }
        // Neighbouring symbols of one link widen a single box. `openLink` starts empty on every
        // line, so a wrapped link gets a box per line.
        if (symbol.link && symbol.link == openLink) {
            links.back().box.max.x = pen.x + advance;
        } else if (symbol.link) {
            links.push_back(
                {linkIds[*symbol.link], Box::Around(center, {advance, style.lineSpacing * fontSize}), pen.y});
        }
        openLink = symbol.link;
        pen.x += advance;
    }
}

}  // namespace Engine
