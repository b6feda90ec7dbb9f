/*
 * Puts a request's parts together as the address to send and as text for logs. Address appends the
 * query built by GetQueryParamsString, whereas ToString prints host, path and query apart. Header
 * lists go through a masking step and then share the JSON writer used for query parameters.
 */
#include "velto/http/APIRequest.h"

#include "engine/core/JsonMapping.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

namespace Velto::ServerApi {
namespace {

bool IsCredential(std::string_view header) {
    using namespace Headers;
    return std::ranges::any_of(std::array{COOKIE_HEADER, SET_COOKIE_HEADER, SESSION_HEADER, APPKEY_HEADER},
                               std::bind_front(Engine::IsSameHeader, header));
}

}  // namespace

std::string_view EnumExtensions::ToDescriptionString(ContentTypes type) {
    switch (type) {
        case ContentTypes::JSON: return "application/json";
        case ContentTypes::TEXT: return "text/plain";
        case ContentTypes::FORMDATA: return "multipart/form-data";
    }
    return {};
}

std::string GetQueryParamsString(const QueryParams& params) {
    std::vector<std::string> entries;
    for (const auto& [name, value] : params) {
        if (value) {
            entries.push_back(name + "=" + *value);
        }
    }
    // For a=1, b without a value and c=3 this gives "?a=1&c=3"; an empty list gives no question
    // mark.
    return params.empty() ? "" : fmt::format("?{}", fmt::join(entries, "&"));
}

std::string APIRequest::Address() const {
    // A form request's address ends with the path.
    return host + path + (contentType == ContentTypes::FORMDATA ? "" : GetQueryParamsString(queryParams));
}

std::string APIRequest::ToString() const {
    // The log shows only whether there is content: "***" in quotes, or a bare null.
    const bool hasContent = !std::holds_alternative<std::monostate>(content);
    return fmt::format("{0} {1}{2} queryParams:{3} headers:{4} contentType:{5} content:{6}", Engine::EnumName(method),
                       host, path, queryParams.empty() ? "null" : Describe(queryParams), Describe(headers),
                       EnumExtensions::ToDescriptionString(contentType),
                       hasContent ? Engine::ToJsonText(std::string(Mask)) : "null");
}

std::string Describe(const Engine::HeaderList& headers) {
    QueryParams masked;
    for (const auto& [name, value] : headers) {
        // The name stays readable, so a log still shows that the header was there.
        masked.emplace_back(name, IsCredential(name) ? Mask : value);
    }
    return Describe(masked);
}

std::string Describe(const QueryParams& params) {
    const auto json = Engine::MakeJson();
    const Engine::JsonWriter out(*json);
    out.BeginObject();
    for (const auto& [name, value] : params) {
        Engine::WriteJson(out.Member(name), value);
    }
    return Engine::FormatJson(*json);
}

}  // namespace Velto::ServerApi
