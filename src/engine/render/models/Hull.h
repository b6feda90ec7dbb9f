#pragma once

#include "engine/render/models/MeshData.h"

namespace Engine {

inline constexpr std::size_t MaxHullPoints = 32;

/// At most MaxHullPoints of the mesh's own points, chosen so that their convex hull follows the mesh's closely.
std::vector<glm::vec3> BuildHull(const MeshData& mesh);

}  // namespace Engine
