#pragma once

#include "engine/canvas/drawing/DrawList.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/RenderTarget.h"

#include <cstdint>
#include <functional>
#include <memory>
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
///
/// A layer of the list is painted into a picture of its own, which is then shown as one quad. The picture lasts while
/// the layer does, and where the layer's quads change only what they reach is painted again: a window that fades in
/// while a coin in it pulses costs the coin and one quad a frame. A layer at rest for which painting its quads costs
/// less than showing its picture, one that changes much or is mostly clear, is painted as if it were none.
class CanvasPainter {
public:
    explicit CanvasPainter(std::string_view shader);

    /// Paints the list over `target`, which has the size of the list's screen, and leaves that bound. A list that is
    /// shown again until its successor's art is ready keeps no more than it shares with that `successor`, which may
    /// have stand-ins for the art. `preparesSuccessor`: also paints the pictures of the successor's layers, so that
    /// the frame that first shows them has only to lay them over the rest.
    void Paint(const DrawList& list, const Gl::RenderTarget& target, const DrawList* successor = nullptr,
               bool preparesSuccessor = false);
    /// Whether the layers of the list that have not had a whole picture yet lack more than a frame should paint of
    /// them on top of its own work.
    bool LacksPicturesFor(const DrawList& list) const;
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

    /// What the front of a layer's quads looked like when they were last painted into its picture.
    struct LayerPicture {
        const void* id = nullptr;
        std::optional<Gl::RenderTarget> target;  // none while the layer is painted directly
        std::vector<Stamp> stamps;
        bool isUsed = true;
        bool isReady = false;            // it has held all of the layer once
        bool isShown = false;            // its layer is in the list painted last
        bool isPaintedDirectly = false;  // on this frame
        Gl::Filter filter = Gl::Filter::Bilinear;
    };

    /// Quads of one batch drawn in one call, from `order`; or, with a `picture`, one of `pictureQuads` showing it.
    struct Run {
        const DrawList::Batch* batch = nullptr;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        bool isGrey = false;
        Box clip;  // a picture's
        LayerPicture* picture = nullptr;
        bool isAtRest = false;
        bool hidesAll = false;  // a picture at rest of a layer that hides the whole screen, which is copied in
    };

    /// A part of the screen larger than this share, painted on every frame though it could be kept, has the picture
    /// painted anew: the copy that saves it on each frame soon pays for that.
    static constexpr float LargestPartLeftOut = 0.25f;

    /// A layer whose quads have changed over more than this share of the screen has its picture painted whole.
    static constexpr float LargestLayerRepair = 0.25f;
    /// A layer at rest whose quads cover less than this share of the box around them is painted as if it were none.
    static constexpr float SparsestPicture = 0.5f;
    /// How much of the screen a frame that shows an older list paints of its successor's layers: a window's picture is
    /// painted over a few such frames, each about as slow as a frame of the window at rest.
    static constexpr float PreparedPerFrame = 1.0f;
    static constexpr std::size_t MostSpareTargets = 3;

    static Box Reach(const Stamp& stamp);
    void Stamps(const DrawList& list, std::vector<Stamp>& into) const;
    LayerPicture* PictureOf(const void* id);
    /// Paints into the pictures of the list's layers what has changed in them since they were last painted, and what
    /// they do not hold yet. With a `budget`, of pixels, it paints no more of what a picture lacks than that, and
    /// leaves the rest for later.
    void PaintLayers(const DrawList& list, std::span<const Stamp> listStamps, std::span<const Box> listReaches,
                     std::optional<float> budget);
    /// Keeps a picture's target for the next picture that needs one, as windows come and go, so that memory does not
    /// rise and fall with them.
    void PutAway(std::optional<Gl::RenderTarget>& target);
    /// Adds the pixels of `box` to the changed parts of a picture.
    static void AddChange(std::vector<Box>& changes, Box box);
    /// Sets `pictureQuads` to where the list's layers show, and each of their quads' reach to all of that.
    void PlaceLayers(const DrawList& list);
    /// Adds a quad that shows `part` of a picture of the screen's size, placed by `toShown` and faded by `alpha`.
    void AddPictureQuad(const Box& part, const Affine2& toShown, float alpha, const Box& screen);
    /// Takes out of `which` each quad of this frame's list that lies over an earlier one not in it, and each that lies
    /// over one taken out, so that painting the others over what `which` holds keeps their order. Answers whether it
    /// took any out.
    bool DropThoseOverOthers(std::vector<bool>& which);
    /// Whether painting the others over what `which` holds would keep their order.
    bool LiesOverNoOther(const std::vector<bool>& which);
    /// Queues the quads that `which` picks, batch by batch in their order, and answers how many runs it added. A layer
    /// is queued as its picture, when `which` picks its quads.
    std::size_t Queue(const DrawList& list, const std::function<bool(std::size_t)>& which);
    void QueueBatch(const DrawList& list, const DrawList::Batch& batch, const std::function<bool(std::size_t)>& which);
    /// Paints the runs, and no pixel outside `within` if it is given.
    void PaintRuns(const DrawList& list, std::span<const Run> runs, std::optional<glm::ivec4> within = std::nullopt);

    Gl::Program textured;
    Gl::Program greyed;  // as `textured`, turning some quads grey: the few that need it pay for it
    Gl::Program flat;    // a dimmer covers every pixel, and is much cheaper without a texture
    Gl::Geometry geometry;
    Gl::Geometry pictureGeometry;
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
    std::vector<std::unique_ptr<LayerPicture>> layerPictures;
    std::vector<Gl::RenderTarget> spareTargets;  // of pictures gone, for the next ones
    std::vector<Box> successorReaches;
    std::vector<DrawList::Quad> pictureQuads;  // where this frame's layers show
    std::vector<std::uint32_t> pictureOrder;
    std::vector<bool> isLayered;  // which of this frame's quads are in a layer
    std::size_t quadsPainted = 0;
};

}  // namespace Engine
