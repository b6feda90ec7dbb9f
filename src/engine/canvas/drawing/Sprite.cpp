/*
 * Parses each SVG on its first request and stores it by path; returned references outlast later
 * insertions, since std::map does not move its elements.
 */
#include "engine/canvas/drawing/Sprite.h"

#include "engine/render/Picture.h"
#include "engine/scene/Resources.h"

namespace Engine {

const Sprite& SpriteCache::Get(std::string_view path) {
    if (const auto found = sprites.find(path); found != sprites.end()) {
        return found->second;
    }
    std::string svg = content.ReadText(path, ".svg");
    const SvgInfo info = ReadSvgInfo(svg);
    return sprites.emplace(path, Sprite{std::move(svg), info.size, info.slice}).first->second;
}

}  // namespace Engine
