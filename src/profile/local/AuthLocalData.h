/*
 * Keys the tokens by their type name, so that setting a second token of a kind replaces the first.
 */
#pragma once

#include "profile/local/LocalDocument.h"
#include "velto/backend/profile/VendorToken.h"

namespace Quarn::Pellando {

/// The player's sign-in tokens, one of each kind. No operation saves.
class AuthLocalData : public LocalDocument {
public:
    void OnGenerate() override { tokens.clear(); }

    void SetValue(const Velto::Backend::VendorToken& token) { tokens[std::string(token.Type())] = token; }

    template <class Kind>
    const Kind* TryGetValue() const {
        const auto found = tokens.find(std::string(Kind::Type));
        // Null when there is no entry, and also when the entry holds another kind than its key
        // names. The pointer leads into the map and must not be used after RemoveToken or
        // OnGenerate.
        return found == tokens.end() ? nullptr : std::get_if<Kind>(&found->second.kind);
    }

    template <class Kind>
    bool RemoveToken() {
        return tokens.erase(std::string(Kind::Type)) > 0;
    }

private:
    std::map<std::string, Velto::Backend::VendorToken> tokens;

    ENGINE_FIELDS(AuthLocalData, (), tokens);
};

}  // namespace Quarn::Pellando
