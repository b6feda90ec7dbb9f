#pragma once

#include "engine/render/Picture.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace Engine {

/// A character at one size and thickness. Both are rounded, so that texts of nearly the same size share their pixels.
struct GlyphShape {
    static constexpr float SizeSteps = 2.0f;    // to a pixel
    static constexpr float GrowthSteps = 8.0f;  // to a pixel

    /// `growth` is how many pixels the strokes are fattened on each side.
    static GlyphShape Of(char32_t character, float pixelSize, float growth) {
        return {character, static_cast<std::uint16_t>(pixelSize * SizeSteps + 1.0f),
                static_cast<std::uint16_t>(growth * GrowthSteps + 0.5f)};
    }

    std::uint64_t Key() const { return std::uint64_t{character} << 32 | std::uint64_t{size} << 16 | growth; }

    char32_t character = 0;
    std::uint16_t size = 0;
    std::uint16_t growth = 0;
};

/// A glyph in white, with a clear pixel all round.
struct GlyphBitmap {
    Picture picture;
    glm::ivec2 bottomLeft{};  // from the pen position on the baseline
};

/// A typeface: measures characters without hinting, so that a layout is the same at every window size.
class Font {
public:
    /// The game's one typeface.
    static Font& Default();
    /// The same typeface, for a thread other than the main one: a font is used by one thread at a time.
    static Font& OfThisThread();

    /// Throws when the file is not a font.
    explicit Font(const std::filesystem::path& file);
    ~Font();

    /// In units of the font size. A character that the typeface lacks stands as a question mark.
    float Advance(char32_t character);
    GlyphBitmap Rasterize(const GlyphShape& shape);

private:
    struct Face;

    std::unique_ptr<Face> face;
};

}  // namespace Engine
