#pragma once

#include "engine/ecs/EntityStore.h"

#include <functional>
#include <utility>
#include <vector>

namespace Engine {

/// Changes recorded now and made later, in order. Each is about one entity and lapses if that entity is gone by then.
class CommandBuffer {
public:
    using Change = std::function<void(EntityStore&)>;

    /// Any change at all, such as creating entities, made on behalf of `subject`.
    void Defer(Entity subject, Change change) { commands.emplace_back(subject, std::move(change)); }

    template <class T>
    void Add(Entity entity, T component = {}) {
        Defer(entity, [entity, component = std::move(component)](EntityStore& store) { store.Add(entity, component); });
    }

    template <class T>
    void Remove(Entity entity) {
        Defer(entity, [entity](EntityStore& store) { store.Remove<T>(entity); });
    }

    void Destroy(Entity entity) {
        Defer(entity, [entity](EntityStore& store) { store.Destroy(entity); });
    }

    void Playback(EntityStore& store) {
        for (const auto& [subject, change] : std::exchange(commands, {})) {
            if (store.Exists(subject)) {
                change(store);
            }
        }
    }

private:
    std::vector<std::pair<Entity, Change>> commands;
};

}  // namespace Engine
