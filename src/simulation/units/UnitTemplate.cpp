/*
 * Builds a template entity in two steps: first the body with its collider and mesh, then the
 * components that make it a unit. Templates made from one model share its mesh, while each gets a
 * collider hull for its own scale.
 */
#include "simulation/units/UnitTemplate.h"

#include "engine/physics/Body.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/models/Hull.h"
#include "engine/render/models/MeshBuilder.h"
#include "simulation/units/UnitBodyConfig.h"
#include "simulation/units/UnitLayers.h"

namespace Quarn::Pellando {
namespace {

/// Makes a body a unit of the rank, at rest and with its merge window closed.
void ConfigureEntity(Engine::EntityStore& store, Engine::Entity entity, UnitComponentData ranks, float scale) {
    store.Add(entity, Engine::Pose{.scale = scale});
    // The resting scale is kept apart from the pose, whose scale can be animated.
    store.Add(entity, InitialScaleComponent{scale});
    store.Add(entity, ranks);
    // The ranks are stored twice, as data and as pairing key, and the two must stay equal.
    store.Add(entity, SharedUnitComponentData{ranks});
    store.Add<UnitCollisionComponent>(entity);
}

}  // namespace

// The hull is computed from the finished mesh. Members are initialized in the order of their
// declaration, so mesh must stay declared before hull in UnitModel.
UnitModel::UnitModel(const Engine::ModelRecipe& recipe)
    : mesh(std::make_shared<Engine::MeshData>(Engine::BuildMesh(recipe))), hull(Engine::BuildHull(*mesh)) {}

Engine::Entity CreateUnitTemplate(Engine::EntityStore& store, const UnitModel& model, UnitComponentData ranks,
                                  float scale, const UnitBodyConfig& body) {
    // The hull takes the same scale that ConfigureEntity gives the pose, so that the collider
    // matches the drawn model.
    const Engine::Collider collider{
        Engine::Shape::Hull(model.hull, scale), {.belongsTo = body.category}, body.friction, body.restitution};
    const Engine::RigidBody rigidBody{
        .gravityFactor = body.gravityFactor, .linearDrag = body.linearDrag, .angularDrag = body.angularDrag};
    const Engine::Entity prefab = store.Create(Engine::TemplateTag{}, collider, rigidBody,
                                               Engine::RenderMesh{.mesh = model.mesh, .layer = DraggableLayer});
    ConfigureEntity(store, prefab, ranks, scale);
    return prefab;
}

}  // namespace Quarn::Pellando
