#include "simulation/units/UnitTemplate.h"

#include "engine/physics/Body.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/models/Hull.h"
#include "engine/render/models/MeshBuilder.h"
#include "simulation/units/UnitBodyConfig.h"
#include "simulation/units/UnitLayers.h"

namespace Quarn::Pellando {

UnitModel::UnitModel(const Engine::ModelRecipe& recipe)
    : mesh(std::make_shared<Engine::MeshData>(Engine::BuildMesh(recipe))), hull(Engine::BuildHull(*mesh)) {}

Engine::Entity CreateUnitTemplate(Engine::EntityStore& store, const UnitModel& model, UnitComponentData ranks,
                                  float scale, const UnitBodyConfig& body) {
    const Engine::Collider collider{
        Engine::Shape::Hull(model.hull, scale), {.belongsTo = body.category}, body.friction, body.restitution};
    const Engine::RigidBody rigidBody{
        .gravityFactor = body.gravityFactor, .linearDrag = body.linearDrag, .angularDrag = body.angularDrag};
    return store.Create(Engine::TemplateTag{}, Engine::Pose{.scale = scale}, InitialScaleComponent{scale}, collider,
                        rigidBody, Engine::RenderMesh{.mesh = model.mesh, .layer = DraggableLayer}, ranks,
                        SharedUnitComponentData{ranks}, UnitCollisionComponent{});
}

}  // namespace Quarn::Pellando
