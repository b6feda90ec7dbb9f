#pragma once

#include "engine/ecs/Entity.h"
#include "engine/ecs/EntityFilter.h"

#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

/// Holds entities and their components. A component is any copyable struct.
///
/// A reference to a component stays valid until that component is removed, whatever else changes. Adding to, removing
/// from or destroying an entity that is gone does nothing, because deferred changes often arrive too late.
class EntityStore {
public:
    template <class... Components>
    Entity Create(Components... components) {
        const Entity entity = Allocate();
        (Add(entity, std::move(components)), ...);
        return entity;
    }

    /// Copies an entity, leaving out its TemplateTag. Gives the null entity when the source is gone.
    Entity Instantiate(Entity source);

    void Destroy(Entity entity);
    void Destroy(const EntityFilter& filter);

    bool Exists(Entity entity) const {
        return entity.index < slots.size() && slots[entity.index].alive &&
               slots[entity.index].generation == entity.generation;
    }

    /// Replaces the value when the entity already has the component.
    template <class T>
    void Add(Entity entity, T component = {}) {
        if (Exists(entity)) {
            ColumnOf<T>().Put(entity.index, std::move(component));
            Mark(entity.index, ComponentId<T>());
        }
    }

    template <class T>
    void Remove(Entity entity) {
        if (Has<T>(entity)) {
            Erase(entity.index, ComponentId<T>());
        }
    }

    template <class T>
    bool Has(Entity entity) const {
        return Exists(entity) && slots[entity.index].components[ComponentId<T>()];
    }

    template <class T>
    T* TryGet(Entity entity) {
        return Has<T>(entity) ? &At<T>(entity.index) : nullptr;
    }

    template <class T>
    T& Get(Entity entity) {
        if (!Has<T>(entity)) {
            throw std::out_of_range("The entity is gone or lacks the component");
        }
        return At<T>(entity.index);
    }

    bool Any(const EntityFilter& filter) const { return static_cast<bool>(NextMatch(filter, 0)); }
    std::size_t Count(const EntityFilter& filter) const;
    std::vector<Entity> Find(const EntityFilter& filter) const;

    /// Calls `visit(entity, components&...)` for every match. The visitor may change the store: each entity is
    /// tested when its turn comes.
    template <class... Components, class Visitor>
    void ForEach(const EntityFilter& filter, Visitor&& visit) {
        const EntityFilter complete = filter.With<Components...>();
        for (Entity entity = NextMatch(complete, 0); entity; entity = NextMatch(complete, entity.index + 1)) {
            visit(entity, At<Components>(entity.index)...);
        }
    }

    template <class... Components, class Visitor>
    void ForEach(Visitor&& visit) {
        ForEach<Components...>(EntityFilter(), std::forward<Visitor>(visit));
    }

private:
    struct Slot {
        std::uint32_t generation = 0;
        bool alive = false;
        ComponentMask components;
    };

    /// The values of one component type, by entity index.
    struct ColumnBase {
        virtual ~ColumnBase() = default;
        virtual void Copy(std::uint32_t from, std::uint32_t to) = 0;
        virtual void Clear(std::uint32_t index) = 0;

        std::size_t size = 0;
    };

    template <class T>
    struct Column final : ColumnBase {
        void Put(std::uint32_t index, T value) {
            if (index >= values.size()) {
                values.resize(index + 1);
            }
            values[index] = std::move(value);
        }
        void Copy(std::uint32_t from, std::uint32_t to) override { Put(to, *values[from]); }
        void Clear(std::uint32_t index) override { values[index].reset(); }

        std::deque<std::optional<T>> values;  // a deque, so that growing moves nothing
    };

    template <class T>
    Column<T>& ColumnOf() {
        auto& column = columns[ComponentId<T>()];
        if (!column) {
            column = std::make_unique<Column<T>>();
        }
        return static_cast<Column<T>&>(*column);
    }

    template <class T>
    T& At(std::uint32_t index) {
        return *ColumnOf<T>().values[index];
    }

    Entity Allocate();
    void Mark(std::uint32_t index, std::size_t componentId);
    void Erase(std::uint32_t index, std::size_t componentId);
    Entity NextMatch(const EntityFilter& filter, std::uint32_t firstIndex) const;

    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeIndices;
    std::vector<std::unique_ptr<ColumnBase>> columns{ComponentMask().size()};
    ComponentMask inUse;  // types that some entity has: lets most filters fail without a search
};

}  // namespace Engine
