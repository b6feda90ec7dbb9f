/*
 * Splits a text into symbols, each a character or an icon stamped with the colour and link in
 * force at that point. ParseMarkup walks the text once and hands each tag to ApplyTag, which
 * changes the shared pen, adds a link id or adds an icon.
 */
#include "engine/canvas/text/Markup.h"

#include "engine/canvas/drawing/Sprite.h"
#include "engine/core/JsonMapping.h"

#include <utf8.h>

namespace Engine {
namespace {

std::string_view Unquoted(std::string_view value) {
    return value.size() >= 2 && value.front() == '"' && value.back() == '"' ? value.substr(1, value.size() - 2) : value;
}

/// `pen` holds what the open tags give to the next character. False when the tag means nothing.
bool ApplyTag(std::string_view tag, Symbol& pen, MarkedText& result, SpriteCache& sprites) {
    const std::size_t equals = tag.find('=');
    const std::string_view name = tag.substr(0, equals);
    const std::string_view value = equals == std::string_view::npos ? "" : Unquoted(tag.substr(equals + 1));
    if (name == "/color") {
        // Colours do not nest: closing an inner one clears the colour instead of bringing back the
        // outer one.
        pen.color.reset();
    } else if (name == "/link") {
        pen.link.reset();
    } else if (value.empty()) {
        return false;
    } else if (name == "color") {
        pen.color = ParseColor(value);
    } else if (name == "link") {
        // The index is taken before the id is added, so it points at the new entry. Each opening
        // tag gets its own, even for a repeated id.
        pen.link = result.linkIds.size();
        result.linkIds.emplace_back(value);
    } else if (name == "icon") {
        result.symbols.emplace_back(pen).icon = &sprites.Get(value);
    } else {
        return false;
    }
    return true;
}

}  // namespace

MarkedText ParseMarkup(std::string_view text, SpriteCache& sprites, bool readTags) {
    // Repaired first, because utf8::next throws on malformed input.
    const std::string valid = utf8::replace_invalid(text);
    MarkedText result;
    Symbol pen;
    for (std::string_view rest = valid; !rest.empty();) {
        if (readTags && rest.front() == '<') {
            const std::size_t end = rest.find('>');
            // When the tag is refused, its '<' falls through as an ordinary character and reading
            // goes on right after it.
            if (end != std::string_view::npos && ApplyTag(rest.substr(1, end - 1), pen, result, sprites)) {
                rest.remove_prefix(end + 1);
                continue;
            }
        }
        auto next = rest.begin();
        result.symbols.emplace_back(pen).character = utf8::next(next, rest.end());
        rest = {next, rest.end()};
    }
    return result;
}

}  // namespace Engine
