#pragma once

#include "engine/ecs/EntityStore.h"
#include "engine/inject/Injected.h"

#include <utility>
#include <vector>

namespace Engine {

class World;

/// One piece of a world's logic, updated with its group.
///
/// A system that declares queries is skipped, side effects and all, while none of them matches an entity.
class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);

    /// A world outlives the scenes whose services its systems use, so each scene's container fills these anew.
    const Dependencies& GetDependencies() const { return dependencies; }

protected:
    /// The entities a system works on. Declare it as a member: `Query<Pose> movers{*this, Without<FreezeTag>()};`
    template <class... Components>
    class Query {
    public:
        explicit Query(System& owner, const EntityFilter& conditions = {})
            : owner(owner), filter(conditions.With<Components...>()) {
            owner.queries.push_back(filter);
        }

        /// Calls `visit(entity, components&...)` for every match.
        template <class Visitor>
        void ForEach(Visitor&& visit) const {
            owner.Store().template ForEach<Components...>(filter, std::forward<Visitor>(visit));
        }

    private:
        System& owner;
        EntityFilter filter;
    };

    /// Called once the system belongs to its world.
    virtual void OnCreate() {}
    /// Called before the first update, and again whenever updates resume after being skipped or switched off.
    virtual void OnStartRunning() {}
    virtual void OnUpdate() = 0;

    World& GetWorld() const { return *world; }

private:
    friend class World;

    EntityStore& Store() const;
    void Update();

    World* world = nullptr;
    Dependencies dependencies;
    std::vector<EntityFilter> queries;
    bool enabled = true;
    bool running = false;
};

}  // namespace Engine
