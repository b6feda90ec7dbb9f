/*
 * Turns the Pose left by the last physics step into one to draw between steps, using StepMotion
 * and the world's step fraction.
 */
#include "engine/physics/Body.h"

#include "engine/ecs/World.h"

namespace Engine {

Pose DrawnPose(World& world, Entity entity) {
    Pose pose = world.Get<Pose>(entity);
    if (const auto* step = world.TryGet<StepMotion>(entity)) {
        // A position that was set by hand since the step is taken as it is.
        if (pose.position == step->to) {
            pose.position = glm::mix(step->from, step->to, world.StepFraction());
        }
        // Turns back the part not yet shown: for a 90 degree turn at fraction 0.25, that is 67.5
        // degrees.
        pose.rotation = glm::slerp(glm::conjugate(step->turn), NoRotation, world.StepFraction()) * pose.rotation;
    }
    return pose;
}

Pose LeadingPose(World& world, Entity entity) {
    Pose pose = world.Get<Pose>(entity);
    if (const auto* step = world.TryGet<StepMotion>(entity)) {
        if (pose.position == step->to) {
            // From 0 to 4 at fraction 0.25 gives 5.
            pose.position += (step->to - step->from) * world.StepFraction();
        }
        pose.rotation = glm::slerp(NoRotation, step->turn, world.StepFraction()) * pose.rotation;
    }
    return pose;
}

}  // namespace Engine
