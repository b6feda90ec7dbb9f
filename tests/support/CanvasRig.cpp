/*
 * Drives the window library in a test: builds templates under the main canvas, steers one pointer
 * over them and reads back rectangles and draw lists. Points come in and bounds go out relative to
 * the middle of the screen, which Middle() derives from the current size. Aim just moves the
 * pointer; its callers run the frame in which the engine can react.
 */
#include "tests/support/CanvasRig.h"

#include "engine/canvas/Canvas.h"
#include "engine/host/Input.h"
#include "engine/host/Screen.h"
#include "velto/gui/GuiInstaller.h"

namespace Testing {
CanvasRig::CanvasRig() {
    screen.Resize(Engine::Canvas::ReferenceSize);
    Instantiate(R"({"components": {"GuiInstaller": {"$use": "Scenes/Project#components/GuiInstaller"}}})")
        .RequireComponent<Velto::GUI::GuiInstaller>()
        .InstallBindings(Scope());
    Scope().Start();
}

Engine::Object& CanvasRig::Add(std::string_view json) {
    const auto& canvas = Scope().Resolve<Engine::Canvas>(Velto::GUI::GuiInstaller::MainCanvasId);
    Engine::Object& object = Instantiate(json, &canvas.GetObject());
    Step();
    return object;
}

const Engine::DrawList& CanvasRig::WholeDrawList() {
    const Engine::DrawList& list = canvases.BuildDrawList();
    if (canvases.IsWhole()) {
        return list;
    }
    // The first list was built while pictures were still being rasterised, so it is built again
    // after the wait.
    canvases.WaitForPictures();
    return canvases.BuildDrawList();
}

Engine::Box CanvasRig::BoundsOf(std::string_view path) {
    const Engine::Box bounds = Get<Engine::RectTransform>(path).ScreenBounds();
    return {glm::round(bounds.min - Middle()), glm::round(bounds.max - Middle())};
}

void CanvasRig::Press(Engine::Vec2 point) {
    Aim(point);
    Scope().Resolve<Engine::Input>().PressPointer();
    Step();
}

void CanvasRig::Move(Engine::Vec2 point) {
    Aim(point);
    Step();
}

void CanvasRig::Release() {
    Scope().Resolve<Engine::Input>().ReleasePointer();
    Step();
}

// Press and release come with no frame between them, whereas Press() followed by Release() spans
// two.
void CanvasRig::Click(Engine::Vec2 point) {
    Aim(point);
    Scope().Resolve<Engine::Input>().PressPointer();
    Release();
}

Engine::Vec2 CanvasRig::Middle() const {
    return Engine::Vec2(screen.Size()) / 2.0f;
}

void CanvasRig::Aim(Engine::Vec2 point) {
    Scope().Resolve<Engine::Input>().MovePointer(Middle() + point);
}

}  // namespace Testing

void Engine::PrintTo(const Box& box, std::ostream* out) {
    *out << fmt::format("({}, {}) to ({}, {})", box.min.x, box.min.y, box.max.x, box.max.y);
}
