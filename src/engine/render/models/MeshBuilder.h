#pragma once

#include "engine/render/models/MeshData.h"

namespace Engine {

struct ModelRecipe;

/// Builds every part of a recipe into one mesh. Unless the recipe opts out, the mesh is centred on its bounds, or on
/// the centre of mass that the recipe gives, and scaled to look as large as a ball one unit across; a slim model
/// grows to at most MaxToyLength.
/// Throws std::invalid_argument, naming the part, when the recipe does not describe a model.
MeshData BuildMesh(const ModelRecipe& recipe);

inline constexpr float MaxToyLength = 1.4f;

}  // namespace Engine
