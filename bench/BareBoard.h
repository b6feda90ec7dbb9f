#pragma once

#include "engine/render/RenderFrame.h"

#include <memory>
#include <vector>

namespace Engine {
class Renderer;
}

namespace Testing {

/// Milliseconds that a piece of work took: on the clock, and of processor time in every thread of the process, which a
/// busy machine stretches less.
struct Spent {
    double wall = 0;
    double processor = 0;

    /// Times the work.
    template <class Work>
    static Spent On(Work&& work) {
        const Spent start = Now();
        work();
        const Spent end = Now();
        return {end.wall - start.wall, end.processor - start.processor};
    }

    static Spent Now();
};

/// The middle of the values.
double Median(std::vector<double> values);

/// The least that a program must do to show the meshes of a frame: those that its view sees, with the same matrices
/// and camera, in one plain lit shader with depth test and back-face culling, nearest first, straight into the window,
/// with nothing else.
class BareBoard {
public:
    /// Uploads the meshes, once for each model.
    explicit BareBoard(const Engine::RenderFrame& frame);
    ~BareBoard();

    /// One picture into the window, until its last pixel is drawn.
    Spent Draw(Engine::IVec2 size) const;

    std::size_t MeshCount() const;
    std::size_t TriangleCount() const;

private:
    struct Drawing;

    void DrawNow(Engine::IVec2 size) const;

    std::unique_ptr<Drawing> drawing;
};

/// What the renderer would draw now.
Engine::RenderFrame CollectFrame(Engine::Renderer& renderer);

}  // namespace Testing
