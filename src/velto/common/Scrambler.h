#pragma once

#include <string>
#include <string_view>

namespace Velto::Common {

/// Keeps a stored text from casual reading and editing; it is no encryption. The same call turns it back.
/// Throws when the text is not UTF-8, or the key is empty or not ASCII.
std::string Scramble(std::string_view text, std::string_view key);

}  // namespace Velto::Common
