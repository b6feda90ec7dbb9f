#pragma once

#include "engine/canvas/Box.h"
#include "engine/render/Picture.h"
#include "engine/render/gl/Texture.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Engine {

struct GlyphBitmap;
struct GlyphShape;
struct Sprite;

/// One texture of the atlas. Pixels wait here until something is painted with it, so filling it needs no context.
class Sheet {
public:
    explicit Sheet(glm::ivec2 size) : size(size) {}

    glm::ivec2 Size() const { return size; }
    void Write(glm::ivec2 corner, Picture picture) { waiting.emplace_back(corner, std::move(picture)); }
    const Gl::Texture& Upload();
    /// Whether `Upload` has work to do: pixels waiting, or no texture yet.
    bool HasWaiting() const { return !texture || !waiting.empty(); }
    /// Tells the texture that this sheet last uploaded to from every other that the program has made, also from one
    /// made later at the same address. None before the first upload.
    std::uint64_t Serial() const { return serial; }

private:
    glm::ivec2 size;
    std::uint64_t serial = 0;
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
    explicit Atlas(int sheetSide = 2048);
    /// Waits for the picture being rasterised on each thread; those queued behind them are dropped.
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    /// Takes in what the threads have finished, and frees what has gone unused. Regions handed out before stay valid
    /// until `FreeDropped`, so that a list drawn with them can still be shown.
    void BeginFrame();
    /// Sends what waits in any sheet to the graphics card, in the draw phase. What came from the threads while an
    /// older list was still shown is then there before the frame that first draws with it.
    void Upload();
    /// Whether the sheet was made since the last `BeginFrame` began, so that the next `Upload` makes its texture,
    /// which costs far more than writing into one that is there.
    bool IsNew(const Sheet* sheet) const { return sheet != nullptr && std::ranges::find(made, sheet) != made.end(); }

    /// `longSide` is the length in pixels of the sprite's longer side.
    const AtlasRegion& Find(const Sprite& sprite, int longSide);
    const AtlasRegion& Find(const GlyphShape& glyph);

    /// What a drawing made while deferring lacked.
    struct Lack {
        bool isRasterizing = false;  // pictures or glyphs that the threads are still making
        bool hasFailed = false;      // one that cannot be rasterised, which only `Find` outside a deferral reports

        bool IsNone() const { return !isRasterizing && !hasFailed; }
    };

    /// From here on a sprite or glyph that is not rasterised yet is handed to threads of the atlas, and an empty region
    /// stands in for it until a later frame finds it finished.
    void Defer() { isDeferring = true; }
    Lack EndDeferral();
    /// Blocks until the threads have finished everything asked for, and takes it in. Answers how many of those it
    /// found unfinished.
    std::size_t WaitForRasterizing();
    /// Blocks until the threads have finished everything asked for, and leaves it for the next `BeginFrame` to take
    /// in. Answers how many of those it found unfinished.
    std::size_t WaitForThreads();
    bool IsRasterizing() const { return !pending.empty(); }
    /// Frees the sheets that were dropped while regions in them could still be on screen.
    void FreeDropped() { dropped.clear(); }

    std::size_t SheetCount() const { return shared.size() + large.size(); }
    /// Pictures and glyphs that `Find` has rasterised on the caller's thread.
    std::size_t RasterizedInPlace() const { return rasterizedInPlace; }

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

    struct Job;
    class Threads;

    const AtlasRegion& Store(const SpriteKey& key, Picture picture);
    const AtlasRegion& StoreGlyph(std::uint64_t key, const GlyphBitmap& bitmap);
    AtlasRegion Pack(const Picture& picture, Vec2 extent);
    glm::ivec2 Reserve(glm::ivec2 size);
    void Ask(std::shared_ptr<Job> job);
    void TakeFinished();

    int sheetSide;
    std::uint64_t frame = 0;
    std::vector<std::unique_ptr<Sheet>> shared;
    std::vector<Shelf> shelves;
    std::unordered_map<SpriteKey, AtlasRegion, SpriteKeyHash> sprites;
    std::unordered_map<SpriteKey, LargePicture, SpriteKeyHash> large;
    std::unordered_map<std::uint64_t, AtlasRegion> glyphs;
    std::vector<std::unique_ptr<Sheet>> dropped;
    std::vector<const Sheet*> made;  // since the last `BeginFrame` began

    bool isDeferring = false;
    Lack lack;
    // In the order asked for, which is the order they are packed in, so that the sheets are filled as they would be
    // one by one.
    std::deque<std::shared_ptr<Job>> pending;
    std::unordered_set<SpriteKey, SpriteKeyHash> spritesAsked;
    std::unordered_set<std::uint64_t> glyphsAsked;
    std::unordered_map<SpriteKey, std::exception_ptr, SpriteKeyHash> failedSprites;
    std::unordered_map<std::uint64_t, std::exception_ptr> failedGlyphs;
    std::unique_ptr<Threads> threads;
    std::size_t rasterizedInPlace = 0;
    AtlasRegion placeholder;
};

}  // namespace Engine
