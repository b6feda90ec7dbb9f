/*
 * Checks and stores request headers, finds headers by name, and percent-encodes text for addresses
 * and messages. The byte tests at the top decide both what a header may hold and what Escape
 * leaves alone.
 */
#include "engine/net/WebRequest.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Engine {
namespace {

bool IsVisible(unsigned char byte) {
    return byte > ' ' && byte <= '~';
}

bool IsNameByte(unsigned char byte) {
    return IsVisible(byte) && byte != ':';
}

// A line break would end the header early and let the rest of the value pass as another one.
bool IsValueByte(unsigned char byte) {
    return byte != '\r' && byte != '\n' && byte != '\0';
}

std::string Escape(std::string_view text, bool (*staysAsItIs)(unsigned char)) {
    std::string escaped;
    for (const unsigned char byte : text) {
        if (staysAsItIs(byte)) {
            escaped += static_cast<char>(byte);
        } else {
            // A space becomes %20, and a two-byte UTF-8 character becomes two such groups.
            escaped += fmt::format("%{:02X}", byte);
        }
    }
    return escaped;
}

auto FindByName(auto& headers, std::string_view name) {
    return std::ranges::find_if(headers, [name](const auto& header) { return IsSameHeader(header.first, name); });
}

}  // namespace

void WebRequest::SetHeader(std::string_view name, std::string_view value) {
    if (name.empty() || !std::ranges::all_of(name, IsNameByte) || !std::ranges::all_of(value, IsValueByte)) {
        // The value may be a credential, so it stays out of the message.
        throw std::invalid_argument(fmt::format("Header \"{}\" holds a forbidden character", EscapeUnprintable(name)));
    }
    if (const auto known = FindByName(headers, name); known != headers.end()) {
        // The name keeps the spelling it was first added with.
        known->second = value;
    } else {
        headers.emplace_back(name, value);
    }
}

const std::string* WebResponse::FindHeader(std::string_view name) const {
    const auto found = FindByName(headers, name);
    return found == headers.end() ? nullptr : &found->second;
}

bool IsSameHeader(std::string_view left, std::string_view right) {
    // Taking an unsigned char matters: std::tolower is undefined for negative values other than
    // EOF.
    const auto lower = [](unsigned char byte) { return std::tolower(byte); };
    return std::ranges::equal(left, right, {}, lower, lower);
}

std::string EscapePathSegment(std::string_view text) {
    // Dots are escaped too: a segment of two would climb out of the path.
    return Escape(text, [](unsigned char byte) {
        // IsVisible limits std::isalnum to ASCII in any locale. "a.b/c" gives "a%2Eb%2Fc".
        return IsVisible(byte) && (std::isalnum(byte) != 0 || byte == '-' || byte == '_');
    });
}

std::string EscapeUnprintable(std::string_view url) {
    // A percent sign stays, so what is already encoded is not encoded twice.
    return Escape(url, IsVisible);
}

}  // namespace Engine
