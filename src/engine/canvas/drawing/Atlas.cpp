/*
 * Rasterises sprites and glyphs when they are first needed and keeps them in texture sheets:
 * glyphs and small pictures share sheets, large pictures get one each. `Find` returns a stored
 * region or rasterises in place; while deferring, it queues a job for the worker threads and
 * returns a placeholder instead. Workers only fill in their job, and `TakeFinished` later stores
 * the results on the caller's side. Pixels wait in their sheet until `Upload` writes them to the
 * texture.
 */
#include "engine/canvas/drawing/Atlas.h"

#include "engine/canvas/drawing/Sprite.h"
#include "engine/canvas/text/Font.h"

#include <SDL_thread.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <iterator>
#include <mutex>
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
        // The clamp makes the first and last rows of the result copies of the picture's own
        // outermost rows.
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

// Sheet rows run downward, so the bottom edge has the larger coordinate: an extent of 32 by 16 at
// the corner of a 64 by 64 sheet gives min (0, 0.25) and max (0.5, 0).
Box TextureCoordinates(Vec2 topLeft, Vec2 extent, Vec2 sheetSize) {
    return {(topLeft + Vec2(0.0f, extent.y)) / sheetSize, (topLeft + Vec2(extent.x, 0.0f)) / sheetSize};
}

}  // namespace

// The texture is made at the first upload. Its serial comes from one counter for all sheets, so a
// new texture can be told from an earlier one.
const Gl::Texture& Sheet::Upload() {
    if (!texture) {
        static std::atomic<std::uint64_t> textures = 0;
        texture.emplace(size);
        serial = ++textures;
    }
    for (const auto& [corner, picture] : waiting) {
        texture->Write(corner, picture);
    }
    waiting.clear();
    return *texture;
}

/// One picture or glyph to be rasterised by the atlas's threads.
struct Atlas::Job {
    const Sprite* sprite = nullptr;  // none for a glyph
    int longSide = 0;
    GlyphShape glyph;

    // Written by the thread that makes it, and read once `isDone` is set.
    Picture picture;
    glm::ivec2 bottomLeft{};
    std::exception_ptr error;
    bool isDone = false;  // under the threads' lock

    void Make() {
        try {
            if (sprite != nullptr) {
                picture = RasterizeSvg(sprite->svg, glm::ivec2(longSide));
            } else {
                GlyphBitmap bitmap = Font::OfThisThread().Rasterize(glyph);
                picture = std::move(bitmap.picture);
                bottomLeft = bitmap.bottomLeft;
            }
        } catch (...) {
            // An exception that leaves a thread's function ends the program, so it is kept in the
            // job and passed on by `TakeFinished`.
            error = std::current_exception();
        }
    }
};

/// Workers that take the jobs in the order given. They sleep while there is none.
class Atlas::Threads {
public:
    Threads() {
        // One core is left to the caller. `hardware_concurrency` may return 0, and the clamp still
        // gives one worker then.
        const int count = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, MaxThreads);
        for (int i = 0; i < count; ++i) {
            workers.emplace_back([this] { Work(); });
        }
    }

    // Jobs not yet begun are dropped, but one under way is finished, since a worker looks at
    // `isClosing` only between jobs. Clearing `workers` joins the threads.
    ~Threads() {
        {
            const std::scoped_lock lock(mutex);
            isClosing = true;
            queue.clear();
        }
        changed.notify_all();
        workers.clear();
    }

    Threads(const Threads&) = delete;
    Threads& operator=(const Threads&) = delete;

    void Add(std::shared_ptr<Job> job) {
        {
            const std::scoped_lock lock(mutex);
            queue.push_back(std::move(job));
        }
        changed.notify_one();
    }

    // Taking the lock also makes everything the worker wrote before it set the flag visible here,
    // so the caller may then read the job without the lock.
    bool IsDone(const Job& job) {
        const std::scoped_lock lock(mutex);
        return job.isDone;
    }

    void Wait(const Job& job) {
        std::unique_lock lock(mutex);
        finished.wait(lock, [&job] { return job.isDone; });
    }

private:
    static constexpr int MaxThreads = 8;

    void Work() {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [this] { return isClosing || !queue.empty(); });
            if (isClosing) {
                SDL_TLSCleanup();  // the error message of a picture that failed, which SDL keeps for each thread
                return;
            }
            // This share keeps the job alive while it is being made, whoever else lets go of it.
            const std::shared_ptr<Job> job = std::move(queue.front());
            queue.pop_front();
            // The slow part runs without the lock, so that other workers can take jobs and the
            // caller can add some.
            lock.unlock();
            job->Make();
            lock.lock();
            job->isDone = true;
            finished.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::condition_variable finished;
    std::deque<std::shared_ptr<Job>> queue;
    bool isClosing = false;
    std::vector<std::jthread> workers;  // last, so that they stop before the rest goes
};

std::size_t Atlas::SpriteKeyHash::operator()(const SpriteKey& key) const {
    return std::hash<const Sprite*>()(key.first) * 31 + static_cast<std::size_t>(key.second);
}

Atlas::Atlas(int sheetSide) : sheetSide(sheetSide) {}

Atlas::~Atlas() = default;

void Atlas::BeginFrame() {
    // Has to come before `TakeFinished`, which may already add new sheets to this list.
    made.clear();
    TakeFinished();
    const auto drop = [this](auto entry) {
        dropped.push_back(std::move(entry->second.sheet));
        return large.erase(entry);
    };
    const auto isIdle = [this](const auto& entry) { return entry.second.lastUsedFrame < frame; };
    // `frame` still has the number of the frame that has just ended, so idle means not used in
    // that one. At most one picture goes this way per call, the one unused for longest.
    if (static_cast<std::size_t>(std::ranges::count_if(large, isIdle)) > MaxIdleLargePictures) {
        drop(std::ranges::min_element(large, {}, [](const auto& entry) { return entry.second.lastUsedFrame; }));
    }
    for (auto entry = large.begin(); entry != large.end();) {
        // A picture last used in frame 100 goes when `frame` is 701.
        entry = frame - entry->second.lastUsedFrame > FramesToKeepLargePicture ? drop(entry) : std::next(entry);
    }
    if (shared.size() > MaxSharedSheets) {
        std::ranges::move(shared, std::back_inserter(dropped));
        // The regions of sprites and glyphs point into the shared sheets, so they have to go
        // together.
        shared.clear();
        sprites.clear();
        glyphs.clear();
    }
    ++frame;
}

const AtlasRegion& Atlas::Find(const Sprite& sprite, int longSide) {
    // The sprite is known by its address, and a job reads it later on another thread, so it must
    // stay in place and unchanged meanwhile.
    const SpriteKey key(&sprite, longSide);
    if (const auto found = sprites.find(key); found != sprites.end()) {
        return found->second;
    }
    if (const auto found = large.find(key); found != large.end()) {
        found->second.lastUsedFrame = frame;
        return found->second.region;
    }
    // What has failed once is not tried again. The error is thrown anew at each request, or only
    // noted in `lack` while deferring.
    if (const auto failed = failedSprites.find(key); failed != failedSprites.end()) {
        if (isDeferring) {
            lack.hasFailed = true;
            return placeholder;
        }
        std::rethrow_exception(failed->second);
    }

    if (isDeferring) {
        // However often a picture is asked for while it is in the making, it gets one job.
        if (spritesAsked.insert(key).second) {
            Ask(std::make_shared<Job>(Job{.sprite = &sprite, .longSide = longSide}));
        }
        lack.isRasterizing = true;
        return placeholder;
    }
    // The work is already under way, so it is awaited, not done twice. After the wait nothing is
    // pending, and the second call finds either the region or the failure.
    if (spritesAsked.contains(key)) {
        WaitForRasterizing();
        return Find(sprite, longSide);
    }
    ++rasterizedInPlace;
    try {
        return Store(key, RasterizeSvg(sprite.svg, glm::ivec2(longSide)));
    } catch (...) {
        failedSprites.emplace(key, std::current_exception());
        throw;
    }
}

const AtlasRegion& Atlas::Find(const GlyphShape& glyph) {
    // Goes the same way as for sprites, but glyphs always lie in shared sheets, so there is no
    // last use to note.
    const std::uint64_t key = glyph.Key();
    if (const auto found = glyphs.find(key); found != glyphs.end()) {
        return found->second;
    }
    if (const auto failed = failedGlyphs.find(key); failed != failedGlyphs.end()) {
        if (isDeferring) {
            lack.hasFailed = true;
            return placeholder;
        }
        std::rethrow_exception(failed->second);
    }

    if (isDeferring) {
        if (glyphsAsked.insert(key).second) {
            Ask(std::make_shared<Job>(Job{.glyph = glyph}));
        }
        lack.isRasterizing = true;
        return placeholder;
    }
    if (glyphsAsked.contains(key)) {
        WaitForRasterizing();
        return Find(glyph);
    }
    ++rasterizedInPlace;
    try {
        return StoreGlyph(key, Font::Default().Rasterize(glyph));
    } catch (...) {
        failedGlyphs.emplace(key, std::current_exception());
        throw;
    }
}

// Returns what was lacking since the last call and starts again with nothing noted.
Atlas::Lack Atlas::EndDeferral() {
    isDeferring = false;
    return std::exchange(lack, {});
}

void Atlas::Ask(std::shared_ptr<Job> job) {
    // The threads start with the first job, so an atlas that never defers has none.
    if (!threads) {
        threads = std::make_unique<Threads>();
    }
    threads->Add(job);
    pending.push_back(std::move(job));
}

std::size_t Atlas::WaitForRasterizing() {
    const std::size_t unfinished = WaitForThreads();
    TakeFinished();
    return unfinished;
}

// Stores nothing, so `pending` stays as it is. A job that ends while an earlier one is awaited is
// not counted.
std::size_t Atlas::WaitForThreads() {
    std::size_t unfinished = 0;
    for (const std::shared_ptr<Job>& job : pending) {
        if (!threads->IsDone(*job)) {
            ++unfinished;
            threads->Wait(*job);
        }
    }
    return unfinished;
}

void Atlas::Upload() {
    for (const auto& sheet : shared) {
        if (sheet->HasWaiting()) {
            sheet->Upload();
        }
    }
    for (const auto& [key, picture] : large) {
        if (picture.sheet->HasWaiting()) {
            picture.sheet->Upload();
        }
    }
}

void Atlas::TakeFinished() {
    // Stops at the first unfinished job even if later ones are done, so results are stored in the
    // order they were asked for. `threads` is null until the first job, hence the test for an
    // empty queue comes first.
    while (!pending.empty() && threads->IsDone(*pending.front())) {
        Job& job = *pending.front();
        if (job.sprite != nullptr) {
            const SpriteKey key(job.sprite, job.longSide);
            spritesAsked.erase(key);
            if (job.error) {
                failedSprites.emplace(key, job.error);
            } else if (!sprites.contains(key) && !large.contains(key)) {
                Store(key, std::move(job.picture));
            }
        } else {
            const std::uint64_t key = job.glyph.Key();
            glyphsAsked.erase(key);
            if (job.error) {
                failedGlyphs.emplace(key, job.error);
            } else if (!glyphs.contains(key)) {
                StoreGlyph(key, {std::move(job.picture), job.bottomLeft});
            }
        }
        // Comes last, since `job` refers to what this may free.
        pending.pop_front();
    }
}

const AtlasRegion& Atlas::Store(const SpriteKey& key, Picture picture) {
    const auto& [sprite, longSide] = key;
    // The drawing can end inside its last pixel: a sprite of 100 by 30 with a long side of 64
    // covers 64 by 19.2. The texture coordinates follow this extent, not the whole picture.
    const Vec2 extent = sprite->size * static_cast<float>(longSide) / std::max(sprite->size.x, sprite->size.y);
    // With a sheet side of 2048, pictures up to 409 pixels long are shared.
    if (longSide <= sheetSide / 5) {
        return sprites[key] = Pack(picture, extent);
    }
    auto sheet = std::make_unique<Sheet>(picture.size);
    made.push_back(sheet.get());
    const AtlasRegion region{sheet.get(), TextureCoordinates({}, extent, picture.size), {}, IsOpaque(picture)};
    // Moving comes after the region has been made, which still needs the picture's size and
    // pixels.
    sheet->Write({}, std::move(picture));
    return (large[key] = {std::move(sheet), region, frame}).region;
}

const AtlasRegion& Atlas::StoreGlyph(std::uint64_t key, const GlyphBitmap& bitmap) {
    AtlasRegion region = Pack(bitmap.picture, bitmap.picture.size);
    // A bitmap of 8 by 12 with its bottom left at (1, -3) gives the box from (1, -3) to (9, 9).
    region.pixels = {bitmap.bottomLeft, bitmap.bottomLeft + bitmap.picture.size};
    return glyphs[key] = region;
}

AtlasRegion Atlas::Pack(const Picture& picture, Vec2 extent) {
    Picture padded = WithGutter(picture);
    const glm::ivec2 corner = Reserve(padded.size);
    // `Reserve` may add a sheet, and the space it gives is on the last one, so this must not be
    // read earlier.
    Sheet& sheet = *shared.back();
    sheet.Write(corner, std::move(padded));
    // The picture itself begins one pixel inside its gutter.
    return {&sheet, TextureCoordinates(corner + 1, extent, sheet.Size()), {}, false};
}

glm::ivec2 Atlas::Reserve(glm::ivec2 size) {
    // Rounded up to a multiple of the step, so that pictures of similar height share shelves: 17
    // becomes 24, which then fits shelves from 24 to 36 high.
    const int height = (size.y + ShelfHeightStep - 1) / ShelfHeightStep * ShelfHeightStep;
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
        return candidate.height >= height && candidate.height <= height * 3 / 2 && candidate.used + size.x <= sheetSide;
    });
    // Once `BeginFrame` has let the sheets go, the shelves still describe the old ones. An empty
    // `shared` therefore counts for more than a shelf that was found, and the shelves are cleared
    // with the new sheet.
    if (shared.empty() || shelf == shelves.end()) {
        int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
        if (shared.empty() || top + height > sheetSide) {
            shared.push_back(std::make_unique<Sheet>(glm::ivec2(sheetSide)));
            made.push_back(shared.back().get());
            shelves.clear();
            top = 0;
        }
        shelf = shelves.insert(shelves.end(), {top, height, 0});
    }
    // Returns the old end of the shelf's used part and moves that end along by the new width.
    return {std::exchange(shelf->used, shelf->used + size.x), shelf->top};
}

}  // namespace Engine
