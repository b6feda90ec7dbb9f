/*
 * Maps a sign-in token to and from flat JSON, with the variant's active alternative deciding the
 * type name, the fields and what a log may show.
 */
#include "velto/backend/profile/VendorToken.h"

#include "velto/http/APIRequest.h"

#include <fmt/core.h>

namespace Velto::Backend {
namespace {

constexpr std::string_view TypeKey = "type";

}  // namespace

std::string_view VendorToken::Type() const {
    return std::visit([](const auto& token) { return token.Type; }, kind);
}

std::string VendorToken::ToString() const {
    if (const auto* device = std::get_if<DeviceToken>(&kind)) {
        return fmt::format("{}: {}, \n {}", Type(), device->vendorId.value_or(""), device->adId.value_or(""));
    }
    return fmt::format("{}: {}", Type(), ServerApi::Mask);
}

void VendorToken::ReadJson(const Engine::JsonReader& in) {
    const std::string& type = in.At(TypeKey).AsString();
    // Tries a default-made token of each kind in turn; at most one matches, since the kinds' type
    // names all differ.
    boost::mp11::mp_for_each<decltype(kind)>([&]<class Token>(Token token) {
        if (type == Token::Type) {
            Engine::ReadFields(in, token, {TypeKey});
            kind = std::move(token);
        }
    });
    // An unmatched name leaves kind as it was, and the type of that old kind cannot equal the
    // name, so this one test catches every unknown type.
    if (type != Type()) {
        in.Fail("unknown token type");
    }
}

void VendorToken::WriteJson(const Engine::JsonWriter& out) const {
    std::visit([&](const auto& token) { Engine::WriteFields(out, token); }, kind);
    out.Member(TypeKey).SetString(Type());
}

}  // namespace Velto::Backend
