#pragma once

#include "engine/canvas/Box.h"
#include "engine/render/Picture.h"
#include "engine/render/gl/Texture.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Engine {

struct GlyphShape;
struct Sprite;

/// One texture of the atlas. Pixels wait here until something is painted with it, so filling it needs no context.
class Sheet {
public:
    explicit Sheet(glm::ivec2 size) : size(size) {}

    glm::ivec2 Size() const { return size; }
    void Write(glm::ivec2 corner, Picture picture) { waiting.emplace_back(corner, std::move(picture)); }
    const Gl::Texture& Upload();

private:
    glm::ivec2 size;
    std::vector<std::pair<glm::ivec2, Picture>> waiting;
    std::optional<Gl::Texture> texture;
};

/// Where a rasterised picture or glyph lies.
struct AtlasRegion {
    Sheet* sheet = nullptr;
    Box uv;      // `min` is the bottom left of the picture, so its v is the larger one
    Box pixels;  // a glyph's box around its pen position
    bool isOpaque = false;
};

/// Rasterises sprites and glyphs at the size asked for, on first use, and packs them into a few shared sheets.
/// A large picture gets a sheet of its own, which is dropped once the picture is no longer drawn.
class Atlas {
public:
    explicit Atlas(int sheetSide = 2048) : sheetSide(sheetSide) {}

    /// Frees what has gone unused. Regions handed out before are void afterwards.
    void BeginFrame();

    /// `longSide` is the length in pixels of the sprite's longer side.
    const AtlasRegion& Find(const Sprite& sprite, int longSide);
    const AtlasRegion& Find(const GlyphShape& glyph);

    /// From here on a sprite that is not rasterised yet is only noted, and an empty region stands in for it.
    void DeferSprites() { isDeferring = true; }
    /// Rasterises the sprites noted since, side by side on several threads, and ends the deferral. False when none
    /// was missing. One that fails is left out, so that the next `Find` reports it.
    bool RasterizeDeferred();

    std::size_t SheetCount() const { return shared.size() + large.size(); }

private:
    /// A row of the newest shared sheet, filled from the left.
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    struct LargePicture {
        std::unique_ptr<Sheet> sheet;
        AtlasRegion region;
        std::uint64_t lastUsedFrame = 0;
    };

    using SpriteKey = std::pair<const Sprite*, int>;
    struct SpriteKeyHash {
        std::size_t operator()(const SpriteKey& key) const;
    };

    const AtlasRegion& Store(const SpriteKey& key, Picture picture);
    AtlasRegion Pack(const Picture& picture, Vec2 extent);
    glm::ivec2 Reserve(glm::ivec2 size);

    int sheetSide;
    std::uint64_t frame = 0;
    std::vector<std::unique_ptr<Sheet>> shared;
    std::vector<Shelf> shelves;
    std::unordered_map<SpriteKey, AtlasRegion, SpriteKeyHash> sprites;
    std::unordered_map<SpriteKey, LargePicture, SpriteKeyHash> large;
    std::unordered_map<std::uint64_t, AtlasRegion> glyphs;
    bool isDeferring = false;
    std::vector<SpriteKey> deferred;
    AtlasRegion placeholder;
};

}  // namespace Engine
