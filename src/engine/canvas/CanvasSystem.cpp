/*
 * Ties the canvases to the phases of the frame and decides which draw list the frame shows. Each
 * drawing gathers the elements and records them into one list, while another holds what was last
 * shown whole. The two are swapped once the new list has its pictures; until then the older one is
 * painted, for a limited number of frames. Painting comes after that decision and uses the flags
 * it leaves behind.
 */
#include "engine/canvas/CanvasSystem.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/drawing/CanvasPainter.h"
#include "engine/core/FrameLoop.h"
#include "engine/host/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/scene/Resources.h"

#include <algorithm>

namespace Engine {

CanvasSystem::CanvasSystem(FrameLoop& loop, Resources& content) : sprites(content), content(content) {
    hooks += loop.On(Phase::Input, [this] { events.Process(*input); });
    hooks += loop.On(Phase::Present, [this] { LayOut(); });
    // The renderer asks at the start of every drawing, so this is also when the list is built.
    hooks += renderer->AskingIfHidden.Subscribe([this](bool& isHidden) { isHidden |= BuildDrawList().CoversScreen(); });
    hooks += loop.On(Phase::Draw, [this] { Draw(); });
    hooks += screen->Resized.Subscribe([this] { LayOut(); });
}

// Defined here, where CanvasPainter is a complete type, as the unique_ptr to it needs for
// deletion.
CanvasSystem::~CanvasSystem() = default;

void CanvasSystem::Add(Canvas& canvas) {
    canvases.emplace_back(canvas);
    if (canvas.IsRoot()) {
        // Covering the screen at once gives a new root its size before the next layout.
        canvas.CoverScreen(screen->Size());
    }
}

float CanvasSystem::Scale() const {
    return Canvas::ScaleFor(screen->Size());
}

void CanvasSystem::LayOut() {
    for (Canvas* root : Roots()) {
        root->CoverScreen(screen->Size());
        root->GetRectTransform().LayOut();
    }
}

const CanvasStack& CanvasSystem::Gather() {
    stack.Gather(Roots(), screen->Size());
    return stack;
}

const DrawList& CanvasSystem::BuildDrawList() {
    atlas.BeginFrame();
    const CanvasStack& elements = Gather();
    const Vec2 size = screen->Size();
    atlas.Defer();
    building.Begin(size);
    elements.Draw(building, atlas);
    const Atlas::Lack lack = atlas.EndDeferral();
    // An older list can stand in only if there is one and it was built for this screen size. After
    // six held frames this turns false, and the next frame waits instead.
    const bool mayHold = hasShown && shown.Screen() == Box{{}, size} && framesHeld < MaxFramesHeld;
    const auto drawsOnNewSheet = [this] {
        return std::ranges::any_of(building.Batches(),
                                   [this](const DrawList::Batch& batch) { return atlas.IsNew(batch.material.sheet); });
    };
    preparesLayers = false;
    // Missing pictures that are not being rasterised are no reason to hold, as time would not
    // bring them; they fall through to the second recording below.
    if (mayHold && (lack.isRasterizing || (lack.IsNone() && drawsOnNewSheet()))) {
        ++framesHeld;
        isWhole = false;
        return shown;
    }
    // The painter is made on the first Draw, so there may be none to ask yet.
    if (mayHold && lack.IsNone() && painter && painter->LacksPicturesFor(building)) {
        ++framesHeld;
        isWhole = false;
        preparesLayers = true;
        return shown;
    }
    if (!lack.IsNone()) {
        // Outside the deferral a picture that cannot be rasterised reports itself where it is drawn.
        waitedFor += atlas.WaitForRasterizing();
        // The first recording lacks pictures, so the list is started over now that they have been
        // waited for.
        building.Begin(size);
        elements.Draw(building, atlas);
    }
    isWhole = true;
    // From here `building` holds the outdated list, which is why Draw passes it on only while the
    // canvas is not whole.
    std::swap(shown, building);
    hasShown = true;
    framesHeld = 0;
    // The early returns above skip this, since the older list they show may still draw on sheets
    // that have been dropped.
    atlas.FreeDropped();
    return shown;
}

std::vector<Canvas*> CanvasSystem::Roots() {
    // Handles of canvases that are gone read as empty and must be removed before the loop below
    // follows them.
    std::erase_if(canvases, [](const Handle<Canvas>& canvas) { return !canvas; });
    std::vector<Canvas*> roots;
    for (const Handle<Canvas>& canvas : canvases) {
        if (canvas->IsActiveAndEnabled() && canvas->IsRoot()) {
            roots.push_back(canvas.Get());
        }
    }
    return roots;
}

void CanvasSystem::Draw() {
    if (!painter) {
        painter = std::make_unique<CanvasPainter>(content.ReadText("Shaders/Canvas", ".glsl"));
    }
    // The sheets must reach their textures before the list that draws on them is painted.
    atlas.Upload();
    // While the list shown is an older one, the list being built tells how much of it lasts.
    painter->Paint(shown, Gl::RenderTarget::Window(screen->Size()), isWhole ? nullptr : &building, preparesLayers);
}

}  // namespace Engine
