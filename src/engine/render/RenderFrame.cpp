/*
 * Adds meshes to a frame, scaled first, then rotated, then moved; one without mesh data is
 * skipped.
 */
#include "engine/render/RenderFrame.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

void RenderFrame::AddMesh(const RenderMesh& mesh, Vec3 position, Quat rotation, Vec3 scale) {
    if (mesh.mesh) {
        const Mat4 placed = glm::translate(Mat4(1.0f), position) * glm::mat4_cast(rotation);
        meshes.push_back({mesh, glm::scale(placed, scale)});
    }
}

}  // namespace Engine
