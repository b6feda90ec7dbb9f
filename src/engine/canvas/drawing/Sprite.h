#pragma once

#include "engine/canvas/Box.h"
#include "engine/core/Ambient.h"

#include <map>
#include <string>
#include <string_view>

namespace Engine {

/// An SVG drawing, read but not yet turned into pixels. Sizes are reference pixels.
struct Sprite {
    /// The drawing at a resource path, read once and kept for the run. Throws when it is missing or has no size.
    static const Sprite& Get(std::string_view path);

    bool IsSliced() const { return borders != Insets(0.0f); }

    std::string svg;
    Vec2 size{};
    Insets borders{};  // the parts that do not stretch
};

/// Keeps the sprites that have been read.
class SpriteCache : public Ambient<SpriteCache> {
    friend Sprite;

    std::map<std::string, Sprite, std::less<>> sprites;
};

}  // namespace Engine
