#pragma once

#include "engine/canvas/drawing/DrawList.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/RenderTarget.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

/// Hands a draw list to OpenGL: the only part of the canvas that needs a context.
///
/// Most of a list that covers the screen stood there on the last frame too: the menu behind a window that fades in,
/// or the whole of a window in which one coin pulses. The painter keeps the quads that have stood still for two frames
/// painted in a picture of its own, copies that into the target and paints only the others, in their order. A quad that
/// lies over one that is painted anew is painted anew too, so that it stays in front of it. The picture is kept while
/// the quads in it stay where they are in the list, drawn with the same textures, at the same screen size, and none of
/// them lies over an earlier quad that is not in it.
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

    /// Quads of one batch drawn in one call, from `order`.
    struct Run {
        const DrawList::Batch* batch = nullptr;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        bool isGrey = false;
    };

    /// A part of the screen larger than this share, painted on every frame though it could be kept, has the picture
    /// painted anew: the copy that saves it on each frame soon pays for that.
    static constexpr float LargestPartLeftOut = 0.25f;

    static Box Reach(const Stamp& stamp);
    void Stamps(const DrawList& list, std::vector<Stamp>& into) const;
    /// Takes out of `which` each quad of this frame's list that lies over an earlier one not in it, and each that lies
    /// over one taken out, so that painting the others over what `which` holds keeps their order. Answers whether it
    /// took any out.
    bool DropThoseOverOthers(std::vector<bool>& which);
    /// Whether painting the others over what `which` holds would keep their order.
    bool LiesOverNoOther(const std::vector<bool>& which);
    /// Queues the quads that `which` picks, batch by batch in their order, and answers how many runs it added.
    std::size_t Queue(const DrawList& list, const std::function<bool(std::size_t)>& which);
    void PaintRuns(const DrawList& list, std::span<const Run> runs);

    Gl::Program textured;
    Gl::Program greyed;  // as `textured`, turning some quads grey: the few that need it pay for it
    Gl::Program flat;    // a dimmer covers every pixel, and is much cheaper without a texture
    Gl::Geometry geometry;
    std::vector<std::uint32_t> order;  // the quads' corners, in the order they are drawn
    std::vector<Run> runs;

    std::optional<Gl::RenderTarget> kept;
    std::vector<Stamp> keptStamps;  // the list that `kept` was last painted for
    std::vector<bool> isKept;       // which of its quads `kept` shows
    std::vector<Stamp> lastStamps;  // the last list painted
    std::vector<Stamp> stamps;
    std::vector<Stamp> successorStamps;
    std::vector<Box> reaches;       // of this frame's quads
    std::vector<bool> showing;      // what `kept` shows of this frame's list
    std::vector<bool> lasting;      // what stood still since the last frame
    std::vector<bool> lastLasting;  // what had stood still on the last frame
    std::vector<bool> settled;      // what stood still on both
    std::vector<bool> keeping;      // what `kept` is to show
    std::vector<bool> adding;       // what is painted into `kept` for that
    std::vector<bool> trial;        // for `LiesOverNoOther`
    std::vector<Box> repainted;     // where the quads lie that are painted over the picture
    std::size_t quadsPainted = 0;
};

}  // namespace Engine
