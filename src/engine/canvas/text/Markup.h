#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SpriteCache;
struct Sprite;

/// A character or an icon, with what the tags around it say.
struct Symbol {
    char32_t character = 0;
    const Sprite* icon = nullptr;
    std::optional<Color> color{};
    std::optional<std::size_t> link{};  // index into `MarkedText::linkIds`
};

struct MarkedText {
    std::vector<Symbol> symbols;
    std::vector<std::string> linkIds;
};

/// Reads `<color=#RRGGBB>…</color>`, `<link=ID>…</link>` and `<icon=Resource/Path>`; a value may be in double quotes.
/// Any other tag is plain text, and bytes that are not UTF-8 become the replacement character. Icons come from
/// `sprites`.
MarkedText ParseMarkup(std::string_view text, SpriteCache& sprites, bool readTags = true);

}  // namespace Engine
