#pragma once

#include "engine/canvas/CanvasSystem.h"
#include "engine/host/Screen.h"
#include "tests/support/TestEngine.h"

namespace Testing {

/// The engine with the window library installed, on a screen where a pixel is a reference pixel, and a pointer.
/// Points are measured from the middle of the screen.
class CanvasRig : public TestEngine {
public:
    CanvasRig();

    /// Puts a template, given as text, on the main canvas and lets a frame pass.
    Engine::Object& Add(std::string_view json);

    template <class T>
    T& Get(std::string_view path) {
        return Engine::Handle<Engine::Object>(Root().Find(path))->RequireComponent<T>();
    }

    /// The draw list of the canvas as it stands, once the threads have rasterised the art that it brings.
    const Engine::DrawList& WholeDrawList();

    /// Where the rectangle of the named object lies.
    Engine::Box BoundsOf(std::string_view path);

    // Each of these runs a frame.
    void Press(Engine::Vec2 point);
    void Move(Engine::Vec2 point);
    void Release();
    void Click(Engine::Vec2 point);

    Engine::CanvasSystem& canvases = Scope().Resolve<Engine::CanvasSystem>();
    Engine::Screen& screen = Scope().Resolve<Engine::Screen>();

private:
    Engine::Vec2 Middle() const;
    void Aim(Engine::Vec2 point);
};

}  // namespace Testing

namespace Engine {

void PrintTo(const Box& box, std::ostream* out);

}
