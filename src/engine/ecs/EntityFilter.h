#pragma once

#include <bitset>
#include <cstddef>

namespace Engine {

/// One bit for each component type of the program.
using ComponentMask = std::bitset<128>;

/// Hands out the next unused bit of a ComponentMask.
std::size_t AllocateComponentId();

template <class T>
std::size_t ComponentId() {
    static const std::size_t id = AllocateComponentId();
    return id;
}

/// Marks an entity that only exists to be copied: no filter matches it.
struct TemplateTag {};

/// Describes entities by the components they must and must not have: `With<Pose>().Without<FreezeTag>()`.
class EntityFilter {
public:
    EntityFilter() { excluded.set(ComponentId<TemplateTag>()); }

    template <class... Components>
    [[nodiscard]] EntityFilter With() const {
        EntityFilter narrowed = *this;
        (narrowed.required.set(ComponentId<Components>()), ...);
        return narrowed;
    }

    template <class... Components>
    [[nodiscard]] EntityFilter Without() const {
        EntityFilter narrowed = *this;
        (narrowed.excluded.set(ComponentId<Components>()), ...);
        return narrowed;
    }

    bool Matches(const ComponentMask& components) const {
        return IsSatisfiedBy(components) && (components & excluded).none();
    }

    /// Whether everything the filter requires is among these components.
    bool IsSatisfiedBy(const ComponentMask& components) const { return (components & required) == required; }

private:
    ComponentMask required;
    ComponentMask excluded;
};

template <class... Components>
EntityFilter With() {
    return EntityFilter().With<Components...>();
}

template <class... Components>
EntityFilter Without() {
    return EntityFilter().Without<Components...>();
}

}  // namespace Engine
