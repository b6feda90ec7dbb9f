#pragma once

#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Program.h"

#include <cstdint>
#include <vector>

namespace Engine {

class DrawList;

/// Hands a draw list to OpenGL: the only part of the canvas that needs a context.
class CanvasPainter {
public:
    explicit CanvasPainter(std::string_view shader);

    /// Paints over the bound target, which has the size of the list's screen.
    void Paint(const DrawList& list);

private:
    Gl::Program textured;
    Gl::Program flat;  // a dimmer covers every pixel, and is much cheaper without a texture
    Gl::Geometry geometry;
    std::vector<std::uint32_t> indices;
};

}  // namespace Engine
