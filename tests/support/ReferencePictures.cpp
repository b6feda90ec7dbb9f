#include "tests/support/ReferencePictures.h"

#include "engine/scene/Resources.h"

#include <fmt/format.h>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cstdlib>

namespace Testing {
namespace {

namespace fs = std::filesystem;

// A pixel has changed when one of its channels moved by more than this, out of 255: well above what another driver's
// rounding or a retuned light does, well below a dark line on the floor or a toy in another colour.
constexpr int ChangedBy = 16;
// A share of the pixels may change, for an edge that falls a pixel further: a seam across the tray changes some 160
// pixels of the board's picture, three times as many as may.
constexpr double ChangedShare = 0.001;
// A soft shadow changes few pixels by much, but darkens the floor round a toy all over: so the mean of each channel
// over a block of pixels may move only this far either way.
constexpr int BlockSide = 8;
constexpr double BlockShift = 8.0;

fs::path BuildFolder() {
    return Engine::Resources::ShippedRoots().front().parent_path();
}

bool Renewing() {
    const char* renew = std::getenv("PELLANDO_RENEW_PICTURES");
    return renew != nullptr && *renew != '\0' && std::string_view(renew) != "0";
}

glm::ivec3 Difference(Engine::Picture::Pixel drawn, Engine::Picture::Pixel reference) {
    return glm::ivec3(drawn) - glm::ivec3(reference);
}

int Largest(glm::ivec3 difference) {
    const glm::ivec3 size = glm::abs(difference);
    return std::max({size.r, size.g, size.b});
}

struct Strays {
    int changedPixels = 0;
    double worstShift = 0;       // of one channel's mean over a block
    Engine::IVec2 worstBlock{};  // the block's top left pixel
};

Strays Compare(const Engine::Picture& drawn, const Engine::Picture& reference) {
    Strays strays;
    for (int top = 0; top < drawn.size.y; top += BlockSide) {
        for (int left = 0; left < drawn.size.x; left += BlockSide) {
            glm::ivec3 sum(0);
            int pixels = 0;
            for (int y = top; y < std::min(top + BlockSide, drawn.size.y); ++y) {
                for (int x = left; x < std::min(left + BlockSide, drawn.size.x); ++x) {
                    const glm::ivec3 difference = Difference(drawn.At(x, y), reference.At(x, y));
                    strays.changedPixels += Largest(difference) > ChangedBy ? 1 : 0;
                    sum += difference;
                    ++pixels;
                }
            }
            const double shift = static_cast<double>(Largest(sum)) / pixels;
            if (shift > strays.worstShift) {
                strays.worstShift = shift;
                strays.worstBlock = {left, top};
            }
        }
    }
    return strays;
}

/// The reference in dim grey, and each pixel that strays in red as bright as it strays: past half bright it has
/// changed.
Engine::Picture MapOfStrays(const Engine::Picture& drawn, const Engine::Picture& reference) {
    Engine::Picture map = Engine::Picture::Blank(drawn.size);
    for (int y = 0; y < drawn.size.y; ++y) {
        for (int x = 0; x < drawn.size.x; ++x) {
            const Engine::Picture::Pixel pixel = reference.At(x, y);
            const int grey = (pixel.r + pixel.g + pixel.b) / 9;
            const int strayed = std::min(Largest(Difference(drawn.At(x, y), pixel)) * 8, 255);
            map.At(x, y) = {std::max(grey, strayed), grey, grey, 255};
        }
    }
    return map;
}

}  // namespace

testing::AssertionResult LooksLikeReference(const Engine::Picture& picture, std::string_view name) {
    const fs::path reference = BuildFolder() / "test-pictures" / fmt::format("{}.png", name);
    if (Renewing()) {
        Engine::WritePng(picture, reference);
        return testing::AssertionSuccess();
    }

    const fs::path failed = BuildFolder() / "failed-pictures";
    fs::create_directories(failed);
    const fs::path drawnFile = failed / fmt::format("{}.png", name);
    const auto fail = [&](const std::string& why) {
        Engine::WritePng(picture, drawnFile);
        return testing::AssertionFailure()
               << name << ": " << why << "; the picture drawn is " << drawnFile.string()
               << ", and PELLANDO_RENEW_PICTURES=1 makes it the reference where that is meant";
    };
    if (!fs::exists(reference)) {
        return fail("there is no reference picture");
    }
    const Engine::Picture expected = Engine::ReadPng(reference);
    if (expected.size != picture.size) {
        return fail(fmt::format("the reference is {}x{}, the picture {}x{}", expected.size.x, expected.size.y,
                                picture.size.x, picture.size.y));
    }

    const Strays strays = Compare(picture, expected);
    const int allowedPixels = static_cast<int>(ChangedShare * static_cast<double>(picture.pixels.size()));
    if (strays.changedPixels <= allowedPixels && strays.worstShift <= BlockShift) {
        return testing::AssertionSuccess();
    }
    const fs::path mapFile = failed / fmt::format("{}-strays.png", name);
    Engine::WritePng(MapOfStrays(picture, expected), mapFile);
    return fail(fmt::format("{} pixels changed by more than {} ({} may), and the block of {} pixels a side at {}, {} "
                            "moved by {:.1f} on average ({} may); where it strays is {}",
                            strays.changedPixels, ChangedBy, allowedPixels, BlockSide, strays.worstBlock.x,
                            strays.worstBlock.y, strays.worstShift, BlockShift, mapFile.string()));
}

}  // namespace Testing
