#pragma once

#include "engine/core/Math.h"
#include "engine/ecs/EntityStore.h"
#include "engine/render/models/MeshData.h"
#include "simulation/units/UnitComponents.h"

namespace Engine {
struct ModelRecipe;
}

namespace Quarn::Pellando {

struct UnitBodyConfig;

/// A toy, built from its recipe.
struct UnitModel {
    explicit UnitModel(const Engine::ModelRecipe& recipe);

    std::shared_ptr<const Engine::MeshData> mesh;
    std::vector<Engine::Vec3> hull;
};

/// Makes the template entity from which the units of one rank are copied.
Engine::Entity CreateUnitTemplate(Engine::EntityStore& store, const UnitModel& model, UnitComponentData ranks,
                                  float scale, const UnitBodyConfig& body);

}  // namespace Quarn::Pellando
