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
    /// All the work of a frame's drawing that needs no graphics context.
    const DrawList& BuildDrawList();

private:
    std::vector<Canvas*> Roots();
    void Draw();

    Injected<Input> input;
    Injected<Renderer> renderer;
    Injected<Screen> screen;
    SpriteCache sprites;
    Atlas atlas;
    CanvasStack stack;
    DrawList drawList;
    EventSystem events{*this};
    Resources& content;  // for the painter's shader
    std::unique_ptr<CanvasPainter> painter;
    std::vector<Handle<Canvas>> canvases;
    Subscriptions hooks;
};

}  // namespace Engine
