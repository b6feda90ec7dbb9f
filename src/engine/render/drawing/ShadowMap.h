#pragma once

#include "engine/render/drawing/VisibleMeshes.h"

#include <span>

namespace Engine {

/// The soft shadows of the key light over the ground that a camera looks down on. See `Shaders/ShadowCaster`.
class ShadowMap {
public:
    /// Draws the map, and leaves another target bound.
    ShadowMap(GpuCache& cache, const View& view, const Lighting& lighting, std::span<const VisibleMesh> meshes,
              int resolution);

    /// Gives the program in use what it needs to receive the shadows.
    void ApplyTo(const Gl::Program& program) const;

private:
    Mat4 worldToShadow{};
    Vec2 ramp{};
    const Gl::Texture* texture = nullptr;
};

}  // namespace Engine
