#pragma once

#include "engine/render/drawing/GpuCache.h"

namespace Engine {

/// A mesh that the camera sees, ready to draw.
struct VisibleMesh {
    /// The program must be in use.
    void Draw(const Gl::Program& program) const;

    const MeshInstance* instance = nullptr;
    const GpuMesh* gpu = nullptr;
    float radius = 0.0f;  // in the world
    float distance = 0.0f;
};

/// Nearest first, so that the depth test spares hidden pixels their lighting.
std::vector<VisibleMesh> FindVisibleMeshes(const RenderFrame& frame, GpuCache& cache);

}  // namespace Engine
