#pragma once

#include "engine/canvas/CanvasStack.h"
#include "engine/canvas/drawing/Atlas.h"
#include "engine/canvas/drawing/Sprite.h"
#include "engine/canvas/input/EventSystem.h"

namespace Engine {

class CanvasPainter;
class FrameLoop;
class Input;
class Renderer;
class Resources;
class Screen;

/// Takes all canvases through the frame: the pointer first, layout after the updates, and drawing over the world.
class CanvasSystem {
public:
    CanvasSystem(FrameLoop& loop, Resources& content);
    ~CanvasSystem();

    void Add(Canvas& canvas);
    EventSystem& Events() { return events; }
    SpriteCache& Sprites() { return sprites; }
    /// Screen pixels to one reference pixel.
    float Scale() const;

    void LayOut();
    /// The canvases as they stand now; good until the next call or the next change to an object.
    const CanvasStack& Gather();
    /// The work of a frame's drawing before anything is painted: the list that the frame shows. It frees the textures
    /// of sheets no longer used, so the context must be current.
    ///
    /// Pictures and letters that the canvas has not shown before are rasterised on threads of their own. Until they are
    /// all there, the canvas is shown as it last stood whole, so that a window that opens appears a few frames later
    /// with all its art rather than in pieces, and that frame does not wait for it. When the last of them come in
    /// on new sheets, the older list is shown for one frame more: that frame makes the sheets' textures, which is
    /// slow, and the next paints the list that draws on them. A large layer that has had no picture yet, as a
    /// window that begins to fade in, likewise has the older list shown for a frame or two while its picture is
    /// painted. The first list,
    /// one after a resize and one that has waited `MaxFramesHeld` frames wait for what they lack.
    const DrawList& BuildDrawList();
    /// False while the list shown is an older one, as the pictures of the canvas as it stands are being rasterised,
    /// their sheets made or its layers painted.
    bool IsWhole() const { return isWhole; }
    /// Blocks until the pictures being rasterised are ready, so that the next list is whole.
    void WaitForPictures() { atlas.WaitForRasterizing(); }
    /// Blocks until the threads have made the pictures being rasterised, and leaves them for the next frame to take
    /// in, as when they arrive while the game goes on.
    void WaitForThreads() { atlas.WaitForThreads(); }
    /// Pictures and letters that the lists built so far have waited for, or rasterised themselves.
    std::size_t PicturesWaitedFor() const { return waitedFor + atlas.RasterizedInPlace(); }

    static constexpr int MaxFramesHeld = 6;

private:
    std::vector<Canvas*> Roots();
    void Draw();

    Injected<Input> input;
    Injected<Renderer> renderer;
    Injected<Screen> screen;
    SpriteCache sprites;
    Atlas atlas;
    CanvasStack stack;
    DrawList shown;
    DrawList building;
    bool hasShown = false;
    bool isWhole = true;
    bool preparesLayers = false;  // the frame that shows an older list paints the layers of the one being built
    int framesHeld = 0;
    std::size_t waitedFor = 0;
    EventSystem events{*this};
    Resources& content;  // for the painter's shader
    std::unique_ptr<CanvasPainter> painter;
    std::vector<Handle<Canvas>> canvases;
    Subscriptions hooks;
};

}  // namespace Engine
