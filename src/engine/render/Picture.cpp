#include "engine/render/Picture.h"

#include <SDL2/SDL_image.h>
#include <fmt/format.h>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace Engine {
namespace {

constexpr int Opaque = 255;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The numbers that an attribute of the element starts with; none when it is absent.
std::vector<float> ReadNumbers(std::string_view element, std::string_view attribute) {
    const std::string key = fmt::format("{}=", attribute);
    auto at = element.find(key);
    while (at != std::string_view::npos && std::isspace(static_cast<unsigned char>(element[at - 1])) == 0) {
        at = element.find(key, at + 1);  // "width" also ends "stroke-width"
    }
    std::vector<float> numbers;
    if (at != std::string_view::npos && at + key.size() < element.size()) {
        std::istringstream value{std::string(element.substr(at + key.size() + 1))};
        for (float number = 0; value >> number;) {
            numbers.push_back(number);
        }
    }
    return numbers;
}

Picture::Pixel Premultiplied(Picture::Pixel pixel) {
    return {(glm::ivec3(pixel) * int{pixel.a} + Opaque / 2) / Opaque, pixel.a};
}

Picture::Pixel Straight(Picture::Pixel pixel) {
    return pixel.a == 0 ? pixel : Picture::Pixel(glm::ivec3(pixel) * Opaque / int{pixel.a}, pixel.a);
}

}  // namespace

Picture Picture::Blank(glm::ivec2 size) {
    return {size, std::vector<Pixel>(static_cast<std::size_t>(size.x * size.y), Pixel(0))};
}

SvgInfo ReadSvgInfo(std::string_view svg) {
    const auto start = svg.find("<svg");
    if (start == std::string_view::npos) {
        throw std::runtime_error("there is no <svg> element");
    }
    const auto root = svg.substr(start, svg.find('>', start) - start);
    const auto width = ReadNumbers(root, "width");
    const auto height = ReadNumbers(root, "height");
    if (width.empty() || height.empty() || width[0] <= 0 || height[0] <= 0) {
        throw std::runtime_error("the <svg> element needs a width and a height");
    }
    SvgInfo info{.size = {width[0], height[0]}};
    if (const auto slice = ReadNumbers(root, "data-slice"); slice.size() == 4) {
        info.slice = {slice[0], slice[1], slice[2], slice[3]};
    } else if (!slice.empty()) {
        throw std::runtime_error("data-slice needs four numbers: left, bottom, right, top");
    }
    return info;
}

Picture RasterizeSvg(std::string_view svg, glm::ivec2 size) {
    const auto close = [](SDL_RWops* stream) { SDL_RWclose(stream); };
    const std::unique_ptr<SDL_RWops, decltype(close)> stream(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
    const Surface surface(stream ? IMG_LoadSizedSVG_RW(stream.get(), std::max(size.x, 1), std::max(size.y, 1))
                                 : nullptr,
                          SDL_FreeSurface);
    if (!surface) {
        throw std::runtime_error(fmt::format("cannot draw the SVG: {}", SDL_GetError()));
    }
    auto picture = Picture::Blank({surface->w, surface->h});
    for (int y = 0; y < surface->h; ++y) {
        std::memcpy(static_cast<void*>(&picture.At(0, y)),
                    static_cast<const std::byte*>(surface->pixels) + y * surface->pitch,
                    static_cast<std::size_t>(surface->w) * sizeof(Picture::Pixel));
    }
    for (auto& pixel : picture.pixels) {
        if (pixel.a != Opaque) {
            pixel = Premultiplied(pixel);
        }
    }
    return picture;
}

void WritePng(const Picture& picture, const std::filesystem::path& file) {
    constexpr int PixelBytes = sizeof(Picture::Pixel);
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

}  // namespace Engine
