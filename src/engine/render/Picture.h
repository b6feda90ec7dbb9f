#pragma once

#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <filesystem>
#include <string_view>
#include <vector>

namespace Engine {

/// Pixels in main memory: premultiplied RGBA, rows from the top.
struct Picture {
    using Pixel = glm::u8vec4;

    /// A picture of transparent pixels.
    static Picture Blank(glm::ivec2 size);

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y * size.x + x)]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y * size.x + x)]; }

    glm::ivec2 size{};
    std::vector<Pixel> pixels;
};

/// What the root element of an SVG says about the drawing, in reference pixels.
struct SvgInfo {
    glm::vec2 size{};
    glm::vec4 slice{};  // `data-slice`: the borders that do not stretch, as left, bottom, right, top
};

/// Reads the root element only, so layout can ask without drawing. Throws when it has no size.
SvgInfo ReadSvgInfo(std::string_view svg);

/// Draws an SVG as large as fits in `size` with its shape kept; a side may round up by a pixel. Throws on bad input.
Picture RasterizeSvg(std::string_view svg, glm::ivec2 size);

/// Throws when the file cannot be written.
void WritePng(const Picture& picture, const std::filesystem::path& file);

/// Reads a picture that `WritePng` wrote, or any other PNG. Throws when the file cannot be read.
Picture ReadPng(const std::filesystem::path& file);

}  // namespace Engine
