/*
 * Measures and draws the characters of one typeface through FreeType. Advance works in font units
 * and remembers its results, so it does not depend on the size that Rasterize last set. Rasterize
 * loads an outline, fattens it if asked, and renders it into a picture with a clear border. Both
 * change state inside the Font, which is why each thread needs its own.
 */
#include "engine/canvas/text/Font.h"

#include <ft2build.h>

#include <stdexcept>
#include <unordered_map>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_STROKER_H

namespace Engine {
namespace {

// FreeType's 26.6 fixed-point numbers count 64 units to a pixel.
constexpr float FixedPointOne = 64.0f;

void Check(FT_Error error, const std::string& action) {
    if (error != 0) {
        throw std::runtime_error("Cannot " + action + ": FreeType error " + std::to_string(error));
    }
}

/// Owns a FreeType object, which its functions create and replace through `&object`.
template <typename Object, auto Release>
struct Owned {
    Owned() = default;
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    // Also runs on null when creation failed; FreeType's release functions accept that.
    ~Owned() { Release(object); }

    Object object = nullptr;
};

}  // namespace

struct Font::Face {
    // Glyph index 0 means that the typeface lacks the character. If the question mark is lacking
    // too, the result is 0 again, the typeface's missing-glyph shape.
    FT_UInt IndexOf(char32_t character) const {
        const FT_UInt index = FT_Get_Char_Index(typeface.object, character);
        return index != 0 ? index : FT_Get_Char_Index(typeface.object, U'?');
    }

    // Members are destroyed in reverse order, so the stroker and the typeface go before the
    // library they were made from. Keep the library first.
    Owned<FT_Library, FT_Done_FreeType> library;
    Owned<FT_Face, FT_Done_Face> typeface;
    Owned<FT_Stroker, FT_Stroker_Done> stroker;
    std::unordered_map<char32_t, float> advances;
};

Font& Font::Default() {
    static Font font(PELLANDO_FONT_FILE);
    return font;
}

Font& Font::OfThisThread() {
    static thread_local Font font(PELLANDO_FONT_FILE);
    return font;
}

Font::Font(const std::filesystem::path& file) : face(std::make_unique<Face>()) {
    Check(FT_Init_FreeType(&face->library.object), "start the font library");
    Check(FT_New_Face(face->library.object, file.c_str(), 0, &face->typeface.object), "open " + file.string());
    Check(FT_Stroker_New(face->library.object, &face->stroker.object), "make a stroker");
}

// Defined here, where Face is complete, as the unique_ptr needs to delete it.
Font::~Font() = default;

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = face->advances.try_emplace(character);
    if (isNew) {
        FT_Fixed advance = 0;
        Check(FT_Get_Advance(face->typeface.object, face->IndexOf(character), FT_LOAD_NO_SCALE, &advance),
              "measure a glyph");
        // An advance of 1024 in a typeface of 2048 units per em becomes 0.5.
        entry->second = static_cast<float>(advance) / face->typeface.object->units_per_EM;
    }
    return entry->second;
}

GlyphBitmap Font::Rasterize(const GlyphShape& shape) {
    const FT_Face typeface = face->typeface.object;
    // Shape sizes count half pixels: 25 becomes 800 units, or 12.5 pixels. The zero width and
    // resolutions below mean "same as the height" and 72 dpi, at which a point is a pixel.
    const auto size = static_cast<FT_F26Dot6>(shape.size * FixedPointOne / GlyphShape::SizeSteps);
    Check(FT_Set_Char_Size(typeface, 0, size, 0, 0), "size the font");
    Check(FT_Load_Glyph(typeface, face->IndexOf(shape.character), FT_LOAD_NO_HINTING), "load a glyph");

    Owned<FT_Glyph, FT_Done_Glyph> glyph;
    Check(FT_Get_Glyph(typeface->glyph, &glyph.object), "copy a glyph");
    if (shape.growth > 0) {
        const auto radius = static_cast<FT_Fixed>(shape.growth * FixedPointOne / GlyphShape::GrowthSteps);
        FT_Stroker_Set(face->stroker.object, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps the outer border only and replaces the glyph, destroying the old one, so `glyph`
        // still owns exactly one object.
        Check(FT_Glyph_StrokeBorder(&glyph.object, face->stroker.object, false, true), "fatten a glyph");
    }
    Check(FT_Glyph_To_Bitmap(&glyph.object, FT_RENDER_MODE_NORMAL, nullptr, true), "draw a glyph");

    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph.object);
    const glm::ivec2 extent(drawn.bitmap.width, drawn.bitmap.rows);
    // The corner moves out by the clear pixel: 10 rows with the top at 8 end at -2, and the
    // picture at -3.
    GlyphBitmap result{Picture::Blank(extent + 2), glm::ivec2(drawn.left, drawn.top - extent.y) - 1};
    for (int y = 0; y < extent.y; ++y) {
        for (int x = 0; x < extent.x; ++x) {
            result.picture.At(x + 1, y + 1) = Picture::Pixel(drawn.bitmap.buffer[y * drawn.bitmap.pitch + x]);
        }
    }
    return result;
}

}  // namespace Engine
