/*
 * Draws the world once for each draw phase of the frame loop: it asks whether the world is hidden,
 * gathers a fresh frame from the camera and the listeners, and hands it to the painter.
 */
#include "engine/render/Renderer.h"

#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/drawing/WorldPainter.h"
#include "engine/scene/Resources.h"

namespace Engine {

Renderer::Renderer(FrameLoop& loop, Resources& content)
    : qualityLevels(*content.Load<std::vector<QualitySettings>>("Data/Graphics/QualityLevels")),
      qualityLevel(static_cast<int>(qualityLevels.size()) - 1), content(content),
      drawing(loop.On(Phase::Draw, [this] { Draw(); })) {}

// Defined here because deleting the painter needs the complete `WorldPainter`.
Renderer::~Renderer() = default;

void Renderer::SetQualityLevel(int level, bool applyExpensiveChanges) {
    qualityLevel = std::clamp(level, 0, static_cast<int>(qualityLevels.size()) - 1);
    // A request stays set until a draw that is not hidden carries it out, even if a later call
    // does not ask for it.
    dropsTargets = dropsTargets || applyExpensiveChanges;
}

void Renderer::Draw() {
    bool isHidden = false;
    AskingIfHidden.Invoke(isHidden);
    if (isHidden) {
        // A window may cover the world for as long as the player stays in the menu; what nothing shows goes anyway.
        if (painter) {
            painter->DropDeadMeshes();
        }
        return;
    }
    if (!painter) {
        painter = std::make_unique<WorldPainter>(content);
    }
    if (std::exchange(dropsTargets, false)) {
        painter->DropTargets();
    }
    RenderFrame frame;
    if (const Camera* camera = MainCamera()) {
        frame.view = camera->GetView();
        frame.background = camera->Background();
    }
    Collecting.Invoke(frame);
    painter->Paint(frame, {qualityLevels.at(static_cast<std::size_t>(qualityLevel)), pipeline, globals},
                   Gl::RenderTarget::Window(screen->Size()));
}

}  // namespace Engine
