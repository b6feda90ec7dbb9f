#pragma once

#include "engine/canvas/drawing/DrawList.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/RenderTarget.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

/// Hands a draw list to OpenGL: the only part of the canvas that needs a context.
///
/// A list that covers the screen mostly begins with what stood there on the last frame too: the menu behind a window
/// that fades in, or the whole of a window that stands still. The painter keeps that front part painted in a picture
/// of its own, copies it into the target and paints only the quads after it. The picture is kept while the list
/// begins with the same quads, drawn with the same textures, at the same screen size.
class CanvasPainter {
public:
    explicit CanvasPainter(std::string_view shader);

    /// Paints the list over `target`, which has the size of the list's screen, and leaves that bound. A list that is
    /// shown again until its successor's art is ready keeps no more than it shares with that `successor`, which may
    /// have stand-ins for the art.
    void Paint(const DrawList& list, const Gl::RenderTarget& target, const DrawList* successor = nullptr);
    /// Quads of the last list painted, into the kept picture or the target; those copied from the kept picture don't
    /// count.
    std::size_t QuadsPainted() const { return quadsPainted; }

private:
    /// What decides the pixels of one quad.
    struct Stamp {
        DrawList::Quad quad;
        Box clip;
        bool isOpaque = false;
        std::uint64_t texture = 0;  // none: flat colour

        bool operator==(const Stamp&) const = default;
    };

    void Stamps(const DrawList& list, std::vector<Stamp>& into) const;
    void PaintQuads(const DrawList& list, std::size_t begin, std::size_t end);

    Gl::Program textured;
    Gl::Program greyed;  // as `textured`, turning some quads grey: the few that need it pay for it
    Gl::Program flat;    // a dimmer covers every pixel, and is much cheaper without a texture
    Gl::Geometry geometry;
    std::vector<std::uint32_t> indices;

    std::optional<Gl::RenderTarget> kept;
    std::vector<Stamp> keptStamps;  // the quads that `kept` shows, all of them painted
    std::vector<Stamp> lastStamps;  // the last list painted
    std::vector<Stamp> stamps;
    std::vector<Stamp> successorStamps;
    std::size_t quadsPainted = 0;
};

}  // namespace Engine
