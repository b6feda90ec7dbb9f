#pragma once

#include "engine/canvas/Box.h"

#include <map>
#include <string>
#include <string_view>

namespace Engine {

class Resources;

/// An SVG drawing, read but not yet turned into pixels. Sizes are reference pixels.
struct Sprite {
    bool IsSliced() const { return borders != Insets(0.0f); }

    std::string svg;
    Vec2 size{};
    Insets borders{};  // the parts that do not stretch
};

/// Keeps the sprites that have been read from the content, for the run.
class SpriteCache {
public:
    explicit SpriteCache(Resources& content) : content(content) {}

    /// The drawing at a resource path, read once. Throws when it is missing or has no size.
    const Sprite& Get(std::string_view path);

private:
    Resources& content;
    std::map<std::string, Sprite, std::less<>> sprites;
};

}  // namespace Engine
