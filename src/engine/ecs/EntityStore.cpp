/*
 * Keeps entities in slots that are used again, with a generation to tell a slot's present entity
 * from earlier ones, and component values in one column for each type. A component comes and goes
 * through Mark and Erase, which keep the slot's bits, the column's size and `inUse` in step.
 * Searches step through NextMatch by rising index and read the slots afresh each time.
 */
#include "engine/ecs/EntityStore.h"

namespace Engine {

std::size_t AllocateComponentId() {
    static std::size_t next = 0;
    // Ids run from 0 to 127, so asking for a 129th type throws.
    if (next == ComponentMask().size()) {
        throw std::length_error("More component types than a ComponentMask has bits");
    }
    return next++;
}

Entity EntityStore::Instantiate(Entity source) {
    if (!Exists(source)) {
        return {};
    }
    const Entity copy = Allocate();
    for (std::size_t id = 0; id < columns.size(); ++id) {
        // The slot is looked up by index each time, because Allocate may have grown `slots` and
        // moved its elements.
        if (slots[source.index].components[id] && id != ComponentId<TemplateTag>()) {
            // A set bit means that ColumnOf has already made this column, so the pointer is not
            // null.
            columns[id]->Copy(source.index, copy.index);
            Mark(copy.index, id);
        }
    }
    return copy;
}

void EntityStore::Destroy(Entity entity) {
    if (!Exists(entity)) {
        return;
    }
    for (std::size_t id = 0; id < columns.size(); ++id) {
        if (slots[entity.index].components[id]) {
            Erase(entity.index, id);
        }
    }
    slots[entity.index].alive = false;
    freeIndices.push_back(entity.index);
}

void EntityStore::Destroy(const EntityFilter& filter) {
    // Destroying while iterating works because NextMatch needs only the index of the last entity,
    // which is just as good once that entity is gone.
    ForEach(filter, [this](Entity entity) { Destroy(entity); });
}

std::size_t EntityStore::Count(const EntityFilter& filter) const {
    std::size_t count = 0;
    for (Entity entity = NextMatch(filter, 0); entity; entity = NextMatch(filter, entity.index + 1)) {
        ++count;
    }
    return count;
}

std::vector<Entity> EntityStore::Find(const EntityFilter& filter) const {
    std::vector<Entity> found;
    for (Entity entity = NextMatch(filter, 0); entity; entity = NextMatch(filter, entity.index + 1)) {
        found.push_back(entity);
    }
    return found;
}

Entity EntityStore::Allocate() {
    if (freeIndices.empty()) {
        // A new slot's index passes through the free list too, so both cases continue alike below.
        freeIndices.push_back(static_cast<std::uint32_t>(slots.size()));
        slots.emplace_back();
    }
    const std::uint32_t index = freeIndices.back();
    freeIndices.pop_back();
    slots[index].alive = true;
    // A new slot counts from 0, so its first entity gets generation 1. After a Destroy the next
    // one there gets 2, and a handle that still says 1 fails Exists.
    return {index, ++slots[index].generation};
}

void EntityStore::Mark(std::uint32_t index, std::size_t componentId) {
    // Replacing a value comes here too. Counting it again would keep the type in `inUse` after its
    // last component is gone.
    if (!slots[index].components[componentId]) {
        slots[index].components.set(componentId);
        ++columns[componentId]->size;
        inUse.set(componentId);
    }
}

void EntityStore::Erase(std::uint32_t index, std::size_t componentId) {
    slots[index].components.reset(componentId);
    columns[componentId]->Clear(index);
    // The bit falls when the count goes from 1 to 0. The component must be present, as callers
    // check: the count is unsigned and would wrap below 0.
    inUse[componentId] = --columns[componentId]->size > 0;
}

Entity EntityStore::NextMatch(const EntityFilter& filter, std::uint32_t firstIndex) const {
    // When a required type is on no entity, nothing can match and the slots need no search. A
    // filter that requires nothing passes this test.
    if (filter.IsSatisfiedBy(inUse)) {
        for (std::uint32_t index = firstIndex; index < slots.size(); ++index) {
            if (slots[index].alive && filter.Matches(slots[index].components)) {
                return {index, slots[index].generation};
            }
        }
    }
    return {};
}

}  // namespace Engine
