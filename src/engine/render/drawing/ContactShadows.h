#pragma once

#include "engine/render/drawing/ScreenArea.h"
#include "engine/render/drawing/VisibleMeshes.h"

#include <span>

namespace Engine {

/// A soft shadow on the floor under each mesh that casts one, slid along the key light and fading as its caster
/// rises. It darkens only the floor that shows, since it lies on the floor behind whatever stands on it. Unlike a
/// shadow map it costs no pass of its own: one small quad for each caster, drawn over the finished meshes.
class ContactShadows {
public:
    ContactShadows();

    /// Darkens the bound target, which must hold the meshes' depth, and gives where it may have. A shadow falls only
    /// on the ground under the meshes that cast none, seen from above: where no floor lies, nothing is darkened.
    ScreenArea Paint(GpuCache& cache, const View& view, const Lighting& lighting, std::span<const VisibleMesh> meshes);

private:
    Gl::Geometry geometry;
};

}  // namespace Engine
