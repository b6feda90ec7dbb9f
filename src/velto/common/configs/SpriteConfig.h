/*
 * Looks up resource paths by number in a plain list that is searched from the front.
 */
#pragma once

#include "engine/core/Describe.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace Velto::Common {

struct SpriteContainer {
    int id = 0;
    std::string sprite;  // resource path

    ENGINE_FIELDS(SpriteContainer, (), id, sprite);
};

/// Pictures by number.
struct SpriteConfig {
    std::vector<SpriteContainer> sprites;

    const std::string& GetSprite(int id) const {
        // Where ids repeat, the first entry wins and later ones are never reached.
        const auto found = std::ranges::find(sprites, id, &SpriteContainer::id);
        if (found == sprites.end()) {
            throw std::out_of_range("There is no sprite with the id " + std::to_string(id));
        }
        // The reference points into `sprites`, so it ends when that vector is changed or
        // destroyed.
        return found->sprite;
    }

    ENGINE_FIELDS(SpriteConfig, (), sprites);
};

}  // namespace Velto::Common
