/*
 * Checks the entity store and the world that runs systems over it. The store tests cover stale
 * names, templates and changes made during a visit. The world tests attach tracing systems that
 * append letters to a shared string, so that the string shows which systems ran, in what order and
 * when they started.
 */
#include "engine/ecs/World.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct Health {
    int value = 0;
};
struct Asleep {};

TEST(EntityStore, AStaleNameNeverReachesTheEntityThatTookItsPlace) {
    EntityStore store;
    const Entity old = store.Create(Health{1}, Asleep{});
    store.Destroy(old);
    const Entity fresh = store.Create(Health{2});
    // The rest proves something only if the new entity really took over the old index.
    ASSERT_EQ(fresh.index, old.index);

    // All three calls use the stale name and must do nothing, neither to the new entity nor by
    // bringing back the old one.
    store.Add(old, Health{3});
    store.Remove<Health>(old);
    store.Destroy(old);

    EXPECT_EQ(store.TryGet<Health>(old), nullptr);
    EXPECT_EQ(store.Get<Health>(fresh).value, 2);
    EXPECT_FALSE(store.Has<Asleep>(fresh));
    EXPECT_FALSE(store.Exists(Entity{}));
}

TEST(EntityStore, TemplatesAreHiddenFromFiltersButTheirCopiesAreNot) {
    EntityStore store;
    const Entity prefab = store.Create(TemplateTag{}, Health{7});
    const Entity copy = store.Instantiate(prefab);
    store.Get<Health>(copy).value += 1;

    // The copy does not inherit the template tag, otherwise the filter would hide it as well.
    EXPECT_EQ(store.Find(With<Health>()), std::vector{copy});
    EXPECT_EQ(store.Get<Health>(copy).value, 8);
    EXPECT_EQ(store.Get<Health>(prefab).value, 7);
}

TEST(EntityStore, AVisitorMayChangeTheStore) {
    EntityStore store;
    const std::array entities{store.Create(Health{1}), store.Create(Health{2}), store.Create(Health{3}),
                              store.Create(Health{4})};
    std::vector<int> seen;
    store.ForEach<Health>(Without<Asleep>(), [&](Entity, const Health& health) {
        // So many new entities make the storage grow during the visit. `health` is read after that
        // and must still be valid. The new ones are asleep, so the filter passes over them.
        for (int i = 0; i < 1000; ++i) {
            store.Create(Health{}, Asleep{});
        }
        store.Destroy(entities[1]);
        store.Add<Asleep>(entities[2]);
        seen.push_back(health.value);
    });
    // The first visit destroys the second entity and puts the third to sleep, so neither is
    // reached.
    EXPECT_EQ(seen, (std::vector{1, 4}));
}

/// Appends its letter to a trace; with "^" when it starts running.
template <char Letter>
struct Tracer : System {
    void OnStartRunning() override { *trace += '^'; }
    void OnUpdate() override { *trace += Letter; }

    std::string* trace = nullptr;
    // Nothing reads this query, but it decides whether the system runs: without an awake entity,
    // the update is skipped.
    Query<Health> awake{*this, Without<Asleep>()};
};

TEST(World, RunsItsGroupsInOrderAndFixedStepsAsTimeAllows) {
    World world("Test");
    std::string trace;
    world.SetFixedStep(0.25f);
    world.AddSystem<Tracer<'l'>>(UpdateGroup::LateSimulation).trace = &trace;
    world.AddSystem<Tracer<'s'>>().trace = &trace;
    world.AddSystem<Tracer<'a'>>(UpdateGroup::AfterPhysics).trace = &trace;
    world.AddSystem<Tracer<'b'>>(UpdateGroup::BeforePhysics).trace = &trace;
    world.Create(Health{});

    for (const float seconds : {0.125f, 0.0f, 0.5f}) {
        world.Update(seconds);
        trace += ' ';
    }
    // The first two updates gather 0.125 seconds, too little for a fixed step of 0.25. The third
    // brings 0.625, enough for two steps ahead of the simulation, and leaves 0.125, half a step.
    // The order follows the groups, not the calls to `AddSystem`.
    EXPECT_EQ(trace, "^s^l sl ^b^abasl ");
    EXPECT_FLOAT_EQ(world.StepFraction(), 0.5f);
}

TEST(World, SkipsASystemWithNothingToDoAndTellsItWhenItResumes) {
    World world("Test");
    std::string trace;
    auto& system = world.AddSystem<Tracer<'s'>>();
    system.trace = &trace;
    const auto frame = [&] {
        world.Update(0);
        return std::exchange(trace, "");
    };

    const Entity entity = world.Create(Health{}, Asleep{});
    EXPECT_EQ(frame(), "");
    // Commands for this point are played back before the systems run, so the entity is awake in
    // the same frame.
    world.Commands(PlaybackPoint::BeginSimulation).Remove<Asleep>(entity);
    EXPECT_EQ(frame(), "^s");
    // These are played back after the systems have run, so the system still updates in this frame
    // and rests from the next one on.
    world.Commands(PlaybackPoint::EndSimulation).Add<Asleep>(entity);
    EXPECT_EQ(frame(), "s");
    EXPECT_EQ(frame(), "");
    world.Remove<Asleep>(entity);
    EXPECT_EQ(frame(), "^s");
    system.SetEnabled(false);
    EXPECT_EQ(frame(), "");
    system.SetEnabled(true);
    EXPECT_EQ(frame(), "^s");
}

}  // namespace
}  // namespace Engine
