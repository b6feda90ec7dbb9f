/*
 * Picks the meshes within the camera's sight, uploading any that are new to the cache, and sorts
 * them for drawing. The results point into the frame and the cache, so both must outlive them.
 */
#include "engine/render/drawing/VisibleMeshes.h"

#include <algorithm>

namespace Engine {

void VisibleMesh::Draw(const Gl::Program& program) const {
    program.Set("_Model", instance->transform);
    gpu->geometry.Draw();
}

std::vector<VisibleMesh> FindVisibleMeshes(const RenderFrame& frame, GpuCache& cache) {
    std::vector<VisibleMesh> visible;
    if (!frame.view) {
        return visible;
    }
    for (const MeshInstance& instance : frame.meshes) {
        const GpuMesh& mesh = cache.Mesh(instance.look.mesh);
        const Mat4& transform = instance.transform;
        const Vec3 center = transform[3];
        // The longest axis keeps the sphere large enough under uneven scaling: radius 1 scaled by
        // 2, 1 and 3 becomes 3.
        const float radius =
            mesh.radius * std::max({glm::length(transform[0]), glm::length(transform[1]), glm::length(transform[2])});
        if (radius > 0.0f && frame.view->Sees(center, radius)) {
            // By the far side, which puts a floor after what lies on it.
            visible.push_back({&instance, &mesh, radius, frame.view->WorldToScreenPoint(center).z + radius});
        }
    }
    std::ranges::stable_sort(visible, {}, &VisibleMesh::distance);
    return visible;
}

}  // namespace Engine
