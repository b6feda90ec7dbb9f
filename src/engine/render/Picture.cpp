/*
 * Turns SVG text into premultiplied pixels and moves such pixels to and from PNG files. SDL does
 * the drawing and decoding into surfaces with straight alpha, and `CopyRows` premultiplies them on
 * the way into a `Picture`. A large drawing is cut into horizontal bands, each a complete SVG of
 * its own that a thread rasterizes into its own rows of one shared picture. That holds only if a
 * band looks the same as that strip of the whole, so the root element and percentages are checked
 * first, and a drawing that does not qualify is rasterized in one piece.
 */
#include "engine/render/Picture.h"

#include <SDL2/SDL_image.h>
#include <fmt/format.h>
#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace Engine {
namespace {

constexpr int Opaque = 255;
/// A smaller picture is drawn in one piece: its threads would cost more than they save.
constexpr int BandedPixels = 256 * 256;
// Caps the number of bands: a picture 1000 rows high gets at most 1000 / 64 = 15.
constexpr int MinBandRows = 64;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The numbers that an attribute of the element starts with; none when it is absent.
std::vector<float> ReadNumbers(std::string_view element, std::string_view attribute) {
    // The name must be followed directly by its equals sign; with a space between them the
    // attribute counts as absent.
    const std::string key = fmt::format("{}=", attribute);
    auto at = element.find(key);
    while (at != std::string_view::npos && std::isspace(static_cast<unsigned char>(element[at - 1])) == 0) {
        at = element.find(key, at + 1);  // "width" also ends "stroke-width"
    }
    std::vector<float> numbers;
    if (at != std::string_view::npos && at + key.size() < element.size()) {
        // Skips the opening quote as well. Reading stops at the first text that is no number, so
        // "0 0 24 24" gives four numbers but "0,0,24,24" only one.
        std::istringstream value{std::string(element.substr(at + key.size() + 1))};
        for (float number = 0; value >> number;) {
            numbers.push_back(number);
        }
    }
    return numbers;
}

// Works in ints, as a product of two bytes does not fit in a byte. Half the divisor is added to
// round to nearest: 200 at alpha 128 becomes (25600 + 127) / 255 = 100.
Picture::Pixel Premultiplied(Picture::Pixel pixel) {
    return {(glm::ivec3(pixel) * int{pixel.a} + Opaque / 2) / Opaque, pixel.a};
}

// Undoes `Premultiplied` up to rounding: 100 at alpha 128 becomes 25500 / 128 = 199. Alpha 0 is
// left alone, as it would divide by zero.
Picture::Pixel Straight(Picture::Pixel pixel) {
    return pixel.a == 0 ? pixel : Picture::Pixel(glm::ivec3(pixel) * Opaque / int{pixel.a}, pixel.a);
}

// The stream reads the caller's text in place, which need only last for this call. A failed stream
// and a failed drawing both end as a null surface, so one check covers them.
Surface Rasterize(std::string_view svg, glm::ivec2 size) {
    const auto close = [](SDL_RWops* stream) { SDL_RWclose(stream); };
    const std::unique_ptr<SDL_RWops, decltype(close)> stream(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
    Surface surface(stream ? IMG_LoadSizedSVG_RW(stream.get(), std::max(size.x, 1), std::max(size.y, 1)) : nullptr,
                    SDL_FreeSurface);
    if (!surface) {
        throw std::runtime_error(fmt::format("cannot draw the SVG: {}", SDL_GetError()));
    }
    return surface;
}

/// Rows of the surface, premultiplied, from the top of the picture on. The surface may be a pixel wider.
void CopyRows(const SDL_Surface& surface, Picture& picture, int top, int rows) {
    // The picture's width is the limit, or a wider surface would spill into the next row, which
    // may belong to another thread's band.
    const int width = std::min(surface.w, picture.size.x);
    for (int y = 0; y < std::min(rows, surface.h); ++y) {
        auto* row = &picture.At(0, top + y);
        // Goes row by row because the surface's pitch may be more than its width in bytes. The
        // pixels are taken as they are, so the surface must hold them as RGBA bytes.
        std::memcpy(static_cast<void*>(row), static_cast<const std::byte*>(surface.pixels) + y * surface.pitch,
                    static_cast<std::size_t>(width) * sizeof(Picture::Pixel));
        std::transform(row, row + width, row,
                       [](Picture::Pixel pixel) { return pixel.a == Opaque ? pixel : Premultiplied(pixel); });
    }
}

Picture ToPicture(const SDL_Surface& surface) {
    Picture picture = Picture::Blank({surface.w, surface.h});
    CopyRows(surface, picture, 0, surface.h);
    return picture;
}

std::string_view RootOf(std::string_view svg) {
    const auto start = svg.find("<svg");
    if (start == std::string_view::npos) {
        throw std::runtime_error("there is no <svg> element");
    }
    // Ends before the closing bracket, so a self-closing root ends with a slash. The result points
    // into `svg`, which `BandOf` relies on to find its offset.
    return svg.substr(start, svg.find('>', start) - start);
}

/// A percentage is of the viewport, which a band makes smaller, unless it places a gradient on its shape's own box.
bool HasViewportPercentages(std::string_view svg) {
    // A height of 50% is 200 units in a drawing 400 high but only 25 in a band 50 high. Gradient
    // stops are exempt, as their offsets run along the gradient.
    for (auto at = svg.find('%'); at != std::string_view::npos; at = svg.find('%', at + 1)) {
        const auto tagStart = svg.rfind('<', at);
        const std::string_view tag = svg.substr(tagStart, svg.find('>', at) - tagStart);
        const bool ofItsBox = (tag.starts_with("<linearGradient") || tag.starts_with("<radialGradient")) &&
                              tag.find("userSpaceOnUse") == std::string_view::npos;
        if (!ofItsBox && !tag.starts_with("<stop")) {
            return true;
        }
    }
    return false;
}

/// Only where the view box maps onto the size alike in both directions is a band of it the same band of the whole.
bool CanCutIntoBands(std::string_view svg) {
    if (svg.find("<svg") == std::string_view::npos) {
        return false;  // for the drawing to say what is wrong
    }
    const std::string_view root = RootOf(svg);
    const std::vector<float> box = ReadNumbers(root, "viewBox");
    const std::vector<float> width = ReadNumbers(root, "width");
    const std::vector<float> height = ReadNumbers(root, "height");
    static const std::regex plainSize(
        R"re(\swidth\s*=\s*"[0-9.]+"[\s\S]*\sheight\s*=\s*"[0-9.]+"|\sheight\s*=\s*"[0-9.]+"[\s\S]*\swidth\s*=\s*"[0-9.]+")re");
    // Width and height must be bare numbers, so "200px" or "100%" rules bands out. So does a
    // self-closing root, since `BandOf` appends attributes at its end.
    if (width.empty() || height.empty() || width[0] <= 0 || height[0] <= 0 || root.ends_with('/') ||
        root.find("preserveAspectRatio") != std::string_view::npos ||
        !std::regex_search(root.begin(), root.end(), plainSize) || HasViewportPercentages(svg)) {
        return false;
    }
    // Compares the two scales with a relative tolerance: 200 by 400 over a box of 100 by 200 gives
    // 2 and 2, and passes. Without a box, units map one to one.
    return box.empty() || (box.size() == 4 && box[2] > 0 && box[3] > 0 &&
                           std::abs(width[0] / box[2] - height[0] / box[3]) < 1e-4f * width[0] / box[2]);
}

/// The same drawing, cut down to `rows` units from `top` units below its top edge.
std::string BandOf(std::string_view svg, const SvgInfo& info, float top, float rows) {
    const std::string_view root = RootOf(svg);
    std::vector<float> box = ReadNumbers(root, "viewBox");
    if (box.size() != 4) {
        box = {0, 0, info.size.x, info.size.y};
    }
    // Converts drawing units to box units. With size 200 by 400 and box "0 0 100 200" it is 0.5,
    // so 50 rows from 100 down give the box "0 50 100 25".
    const float boxPerUnit = box[3] / info.size.y;
    // The old attributes must go, as an element may not carry one twice. The leading space keeps
    // names such as "stroke-width" from matching.
    static const std::regex replaced(R"re(\s(width|height|viewBox)\s*=\s*"[^"]*")re");
    const auto rootAt = static_cast<std::size_t>(root.data() - svg.data());
    return fmt::format(R"({}{} width="{:.9g}" height="{:.9g}" viewBox="{:.9g} {:.9g} {:.9g} {:.9g}"{})",
                       svg.substr(0, rootAt), std::regex_replace(std::string(root), replaced, ""), info.size.x, rows,
                       box[0], box[1] + top * boxPerUnit, box[2], rows * boxPerUnit, svg.substr(rootAt + root.size()));
}

}  // namespace

Picture Picture::Blank(glm::ivec2 size) {
    return {size, std::vector<Pixel>(static_cast<std::size_t>(size.x * size.y), Pixel(0))};
}

SvgInfo ReadSvgInfo(std::string_view svg) {
    const std::string_view root = RootOf(svg);
    const auto width = ReadNumbers(root, "width");
    const auto height = ReadNumbers(root, "height");
    if (width.empty() || height.empty() || width[0] <= 0 || height[0] <= 0) {
        throw std::runtime_error("the <svg> element needs a width and a height");
    }
    SvgInfo info{.size = {width[0], height[0]}};
    // An absent slice leaves the borders at zero, while any other count than four is an error.
    if (const auto slice = ReadNumbers(root, "data-slice"); slice.size() == 4) {
        info.slice = {slice[0], slice[1], slice[2], slice[3]};
    } else if (!slice.empty()) {
        throw std::runtime_error("data-slice needs four numbers: left, bottom, right, top");
    }
    return info;
}

Picture RasterizeSvg(std::string_view svg, glm::ivec2 size) {
    if (!CanCutIntoBands(svg)) {
        return ToPicture(*Rasterize(svg, size));
    }
    // A large picture is drawn in bands side by side, each from the same drawing with its view box cut down.
    const SvgInfo info = ReadSvgInfo(svg);
    // The smaller ratio wins, so both sides fit: 200 by 400 into 1000 by 1000 gives 2.5, and a
    // whole of 500 by 1000.
    const float scale = std::min(static_cast<float>(size.x) / info.size.x, static_cast<float>(size.y) / info.size.y);
    const glm::ivec2 whole(glm::ceil(info.size * scale));
    // The thread count may be reported as 0, which then leads to drawing in one piece.
    const int bands = std::min(static_cast<int>(std::thread::hardware_concurrency()), whole.y / MinBandRows);
    if (whole.x * whole.y < BandedPixels || bands < 2) {
        return ToPicture(*Rasterize(svg, size));
    }

    Picture picture = Picture::Blank(whole);
    // One slot for each band, so threads report without a lock. Like the picture, it is declared
    // before the threads that write to it.
    std::vector<std::exception_ptr> failures(static_cast<std::size_t>(bands));
    {
        // Leaving this block joins the threads, so the failures and the picture are complete when
        // they are read below.
        std::vector<std::jthread> threads;
        for (int band = 0; band < bands; ++band) {
            threads.emplace_back([&, band] {
                // Each band ends where the next begins, so rounding leaves no gap or overlap: of
                // 1000 rows in 8 bands, band 3 takes 375 to 499.
                const int top = whole.y * band / bands;
                const int rows = whole.y * (band + 1) / bands - top;
                try {
                    const Surface surface = Rasterize(BandOf(svg, info, top / scale, rows / scale), {whole.x, rows});
                    CopyRows(*surface, picture, top, rows);
                } catch (...) {
                    // An exception that left the thread would end the program, so it is carried
                    // over; the topmost failed band's is rethrown.
                    failures[static_cast<std::size_t>(band)] = std::current_exception();
                }
            });
        }
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
    return picture;
}

void WritePng(const Picture& picture, const std::filesystem::path& file) {
    constexpr int PixelBytes = sizeof(Picture::Pixel);
    // Works on a copy, since PNG stores straight alpha. The surface borrows this memory, so the
    // copy must outlive it.
    auto pixels = picture.pixels;
    std::ranges::transform(pixels, pixels.begin(), Straight);
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), picture.size.x, picture.size.y,
                                                             PixelBytes * 8, picture.size.x * PixelBytes,
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

Picture ReadPng(const std::filesystem::path& file) {
    const Surface read(IMG_Load(file.c_str()), SDL_FreeSurface);
    // Brings any pixel format to the RGBA bytes that `CopyRows` expects.
    const Surface surface(read ? SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                          SDL_FreeSurface);
    if (!surface) {
        throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), SDL_GetError()));
    }
    return ToPicture(*surface);
}

}  // namespace Engine
