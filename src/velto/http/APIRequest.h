#pragma once

#include "engine/core/Describe.h"
#include "engine/net/WebRequest.h"

#include <variant>

namespace Velto::ServerApi {

ENGINE_DEFINE_ENUM(HttpMethods, GET, POST, PUT, DELETE, PATCH);

ENGINE_DEFINE_ENUM(ContentTypes, JSON, TEXT, FORMDATA);

namespace EnumExtensions {
/// The MIME type.
std::string_view ToDescriptionString(ContentTypes type);
}  // namespace EnumExtensions

namespace Headers {
inline constexpr const char* SESSION_HEADER = "X-Session-Id";
inline constexpr const char* PROFILE_HEADER = "X-Profile-Id";
inline constexpr const char* GAMEVERSION_HEADER = "X-Game-Version";
inline constexpr const char* APPKEY_HEADER = "X-Application-Key";
inline constexpr const char* SIGNATURE_HEADER = "X-Signature";
inline constexpr const char* BALANCE_VERSION_HEADER = "X-Balance-Version";
inline constexpr const char* PROFILE_VERSION_HEADER = "X-Profile-Version";
inline constexpr const char* BUILD_VERSION_HEADER = "X-Build-Version";
inline constexpr const char* COOKIE_HEADER = "Cookie";
inline constexpr const char* SET_COOKIE_HEADER = "Set-Cookie";
}  // namespace Headers

/// A parameter without a value is left out of the address.
using QueryParams = std::vector<std::pair<std::string, std::optional<std::string>>>;

/// "?a=1&b=2". Nothing is escaped: the servers expect Base64 values as they are.
std::string GetQueryParamsString(const QueryParams& params);

/// A request as its caller describes it. The address is `host`, `path` and the query, with nothing between them.
struct APIRequest {
    using Form = std::vector<Engine::FormSection>;

    HttpMethods method = HttpMethods::GET;
    std::string host = {};  // empty: the resource's url
    std::string path = {};
    Engine::HeaderList headers = {};
    QueryParams queryParams = {};
    ContentTypes contentType = ContentTypes::JSON;
    std::variant<std::monostate, std::string, Form> content = {};  // a form for FORMDATA, else a text or nothing

    std::string Address() const;

    /// For logs, so credentials and the body are masked.
    std::string ToString() const;
};

/// Stands in a log for whatever must not be read there.
inline constexpr std::string_view Mask = "***";

/// As JSON objects for logs; the values of credential headers are masked.
std::string Describe(const Engine::HeaderList& headers);
std::string Describe(const QueryParams& params);

}  // namespace Velto::ServerApi
