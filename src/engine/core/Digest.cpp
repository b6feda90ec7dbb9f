/*
 * Hashes, signs and encodes bytes with OpenSSL's one-shot functions, so there is no context to
 * free on any path.
 */
#include "engine/core/Digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include <array>
#include <vector>

namespace Engine {
namespace {

const unsigned char* BytesOf(std::string_view data) {
    return reinterpret_cast<const unsigned char*>(data.data());
}

}  // namespace

std::string Sha256Hex(std::string_view data) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(BytesOf(data), data.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string HmacSha256(std::string_view key, std::string_view data) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> code{};
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), BytesOf(data), data.size(), code.data(), nullptr);
    return {code.begin(), code.end()};
}

std::string ToBase64(std::string_view data) {
    // Each group of 3 bytes, the last one perhaps incomplete, becomes 4 characters: 5 bytes need
    // (5 + 2) / 3 * 4 = 8, and 1 more for the terminator, which the returned string leaves out.
    std::vector<unsigned char> text((data.size() + 2) / 3 * 4 + 1);  // OpenSSL adds a terminator
    const int length = EVP_EncodeBlock(text.data(), BytesOf(data), static_cast<int>(data.size()));
    return {text.begin(), text.begin() + length};
}

}  // namespace Engine
