#pragma once

#include "engine/core/JsonMapping.h"

#include <variant>

namespace Velto::Backend {

/// A token's field may be unset, which the backend tells from an empty one.
using TokenField = std::optional<std::string>;

struct DeviceToken {
    static constexpr std::string_view Type = "Device";
    TokenField vendorId, adId;
    ENGINE_FIELDS(DeviceToken, (), vendorId, adId);
};

struct FacebookToken {
    static constexpr std::string_view Type = "Facebook";
    TokenField inputToken;
    ENGINE_FIELDS(FacebookToken, (), inputToken);
};

struct GameCenterToken {
    static constexpr std::string_view Type = "GameCenter";
    TokenField playerId, bundleId, salt, timestamp, publicKeyUrl, signature;
    ENGINE_FIELDS(GameCenterToken, (), playerId, bundleId, salt, timestamp, publicKeyUrl, signature);
};

struct GooglePlayToken {
    static constexpr std::string_view Type = "GooglePlay";
    TokenField authCode;
    ENGINE_FIELDS(GooglePlayToken, (), authCode);
};

struct GooglePlayJwtToken {
    static constexpr std::string_view Type = "GooglePlayJwt";
    TokenField jwt;
    ENGINE_FIELDS(GooglePlayJwtToken, (), jwt);
};

struct AppleIdToken {
    static constexpr std::string_view Type = "AppleIdJwt";
    TokenField jwt;
    ENGINE_FIELDS(AppleIdToken, (), jwt);
};

/// What a player logs in with. In JSON it is the fields of its kind, and "type" to name the kind.
struct VendorToken {
    std::string_view Type() const;

    /// For logs: sign-in secrets are masked.
    std::string ToString() const;

    void ReadJson(const Engine::JsonReader& in);
    void WriteJson(const Engine::JsonWriter& out) const;

    std::variant<DeviceToken, FacebookToken, GameCenterToken, GooglePlayToken, GooglePlayJwtToken, AppleIdToken> kind;
};

}  // namespace Velto::Backend
