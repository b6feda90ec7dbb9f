#pragma once

#include <compare>
#include <cstdint>

namespace Engine {

/// Names one entity of a world. Safe to keep: once the entity is destroyed, the name never matches another.
struct Entity {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 is the null entity

    explicit operator bool() const { return generation != 0; }
    auto operator<=>(const Entity&) const = default;
};

}  // namespace Engine
