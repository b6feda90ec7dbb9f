#include "velto/common/Scrambler.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <stdexcept>

namespace Velto::Common {

std::string Scramble(std::string_view text, std::string_view key) {
    // An ASCII key changes only the low seven bits, so surrogate pairs stay pairs.
    constexpr unsigned char LastAscii = 0x7F;
    if (key.empty() || std::ranges::any_of(key, [](unsigned char letter) { return letter > LastAscii; })) {
        throw std::invalid_argument("A scramble key has to be ASCII text");
    }
    std::u16string units = utf8::utf8to16(text);
    for (std::size_t i = 0; i < units.size(); ++i) {
        units[i] ^= static_cast<char16_t>(key[i % key.size()]);
    }
    return utf8::utf16to8(units);
}

}  // namespace Velto::Common
