#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view data);

/// 32 raw bytes.
std::string HmacSha256(std::string_view key, std::string_view data);

/// The standard alphabet, padded with "=".
std::string ToBase64(std::string_view data);

}  // namespace Engine
