#pragma once

#include "engine/render/models/MeshData.h"

namespace Engine {

struct ModelPart;

/// The painted mesh of a part's own shape, before it is placed or repeated. Empty for a group.
/// Throws std::invalid_argument when the part does not describe a shape.
MeshData BuildShape(const ModelPart& part);

}  // namespace Engine
