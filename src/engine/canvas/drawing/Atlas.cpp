#include "engine/canvas/drawing/Atlas.h"

#include "engine/canvas/drawing/Sprite.h"
#include "engine/canvas/text/Font.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace Engine {
namespace {

/// With more shared sheets than this, most of their content is stale, and starting over is the cheapest way to sort it.
constexpr std::size_t MaxSharedSheets = 2;
constexpr std::uint64_t FramesToKeepLargePicture = 600;
constexpr std::size_t MaxIdleLargePictures = 12;
constexpr int ShelfHeightStep = 8;

/// Repeats the outermost pixels once around the picture, so that filtering never reads a neighbour.
Picture WithGutter(const Picture& picture) {
    Picture result = Picture::Blank(picture.size + 2);
    for (int y = 0; y < result.size.y; ++y) {
        const Picture::Pixel* row = &picture.At(0, std::clamp(y - 1, 0, picture.size.y - 1));
        std::copy_n(row, picture.size.x, &result.At(1, y));
        result.At(0, y) = row[0];
        result.At(result.size.x - 1, y) = row[picture.size.x - 1];
    }
    return result;
}

/// A drawing that ends inside its last row or column of pixels is see-through there, so those do not count.
bool IsOpaque(const Picture& picture) {
    for (int y = 0; y < picture.size.y - 1; ++y) {
        const Picture::Pixel* row = &picture.At(0, y);
        if (std::any_of(row, row + picture.size.x - 1, [](const Picture::Pixel& pixel) { return pixel.a != 255; })) {
            return false;
        }
    }
    return true;
}

Box TextureCoordinates(Vec2 topLeft, Vec2 extent, Vec2 sheetSize) {
    return {(topLeft + Vec2(0.0f, extent.y)) / sheetSize, (topLeft + Vec2(extent.x, 0.0f)) / sheetSize};
}

}  // namespace

const Gl::Texture& Sheet::Upload() {
    if (!texture) {
        texture.emplace(size);
    }
    for (const auto& [corner, picture] : waiting) {
        texture->Write(corner, picture);
    }
    waiting.clear();
    return *texture;
}

std::size_t Atlas::SpriteKeyHash::operator()(const SpriteKey& key) const {
    return std::hash<const Sprite*>()(key.first) * 31 + static_cast<std::size_t>(key.second);
}

void Atlas::BeginFrame() {
    const auto isIdle = [this](const auto& entry) { return entry.second.lastUsedFrame < frame; };
    if (static_cast<std::size_t>(std::ranges::count_if(large, isIdle)) > MaxIdleLargePictures) {
        large.erase(std::ranges::min_element(large, {}, [](const auto& entry) { return entry.second.lastUsedFrame; }));
    }
    std::erase_if(large,
                  [this](const auto& entry) { return frame - entry.second.lastUsedFrame > FramesToKeepLargePicture; });
    if (shared.size() > MaxSharedSheets) {
        shared.clear();
        sprites.clear();
        glyphs.clear();
    }
    ++frame;
}

const AtlasRegion& Atlas::Find(const Sprite& sprite, int longSide) {
    const SpriteKey key(&sprite, longSide);
    if (const auto found = sprites.find(key); found != sprites.end()) {
        return found->second;
    }
    if (const auto found = large.find(key); found != large.end()) {
        found->second.lastUsedFrame = frame;
        return found->second.region;
    }

    if (isDeferring) {
        if (std::ranges::find(deferred, key) == deferred.end()) {
            deferred.push_back(key);
        }
        return placeholder;
    }
    return Store(key, RasterizeSvg(sprite.svg, glm::ivec2(longSide)));
}

bool Atlas::RasterizeDeferred() {
    isDeferring = false;
    if (deferred.empty()) {
        return false;
    }
    std::vector<std::optional<Picture>> pictures(deferred.size());
    std::atomic<std::size_t> next = 0;
    const auto rasterizeSome = [&] {
        for (std::size_t i = next++; i < deferred.size(); i = next++) {
            try {
                pictures[i] = RasterizeSvg(deferred[i].first->svg, glm::ivec2(deferred[i].second));
            } catch (const std::exception&) {
                // Left for the next `Find`, which throws where the sprite is drawn.
            }
        }
    };
    {
        const std::size_t helpers =
            std::min<std::size_t>(deferred.size(), std::max(std::thread::hardware_concurrency(), 1u)) - 1;
        std::vector<std::jthread> threads(helpers);
        for (std::jthread& thread : threads) {
            thread = std::jthread(rasterizeSome);
        }
        rasterizeSome();
    }
    // In the order in which they were asked for, so the sheets are packed as they would be one by one.
    for (std::size_t i = 0; i < deferred.size(); ++i) {
        if (pictures[i]) {
            Store(deferred[i], std::move(*pictures[i]));
        }
    }
    deferred.clear();
    return true;
}

const AtlasRegion& Atlas::Store(const SpriteKey& key, Picture picture) {
    const auto& [sprite, longSide] = key;
    const Vec2 extent = sprite->size * static_cast<float>(longSide) / std::max(sprite->size.x, sprite->size.y);
    if (longSide <= sheetSide / 5) {
        return sprites[key] = Pack(picture, extent);
    }
    auto sheet = std::make_unique<Sheet>(picture.size);
    const AtlasRegion region{sheet.get(), TextureCoordinates({}, extent, picture.size), {}, IsOpaque(picture)};
    sheet->Write({}, std::move(picture));
    return (large[key] = {std::move(sheet), region, frame}).region;
}

const AtlasRegion& Atlas::Find(const GlyphShape& glyph) {
    if (const auto found = glyphs.find(glyph.Key()); found != glyphs.end()) {
        return found->second;
    }
    const GlyphBitmap bitmap = Font::Default().Rasterize(glyph);
    AtlasRegion region = Pack(bitmap.picture, bitmap.picture.size);
    region.pixels = {bitmap.bottomLeft, bitmap.bottomLeft + bitmap.picture.size};
    return glyphs[glyph.Key()] = region;
}

AtlasRegion Atlas::Pack(const Picture& picture, Vec2 extent) {
    Picture padded = WithGutter(picture);
    const glm::ivec2 corner = Reserve(padded.size);
    Sheet& sheet = *shared.back();
    sheet.Write(corner, std::move(padded));
    return {&sheet, TextureCoordinates(corner + 1, extent, sheet.Size()), {}, false};
}

glm::ivec2 Atlas::Reserve(glm::ivec2 size) {
    const int height = (size.y + ShelfHeightStep - 1) / ShelfHeightStep * ShelfHeightStep;
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
        return candidate.height >= height && candidate.height <= height * 3 / 2 && candidate.used + size.x <= sheetSide;
    });
    if (shared.empty() || shelf == shelves.end()) {
        int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
        if (shared.empty() || top + height > sheetSide) {
            shared.push_back(std::make_unique<Sheet>(glm::ivec2(sheetSide)));
            shelves.clear();
            top = 0;
        }
        shelf = shelves.insert(shelves.end(), {top, height, 0});
    }
    return {std::exchange(shelf->used, shelf->used + size.x), shelf->top};
}

}  // namespace Engine
