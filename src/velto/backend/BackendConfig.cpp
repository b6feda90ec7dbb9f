/*
 * Joins the base address and a request's mapped path with a slash: base "b" and path "events/v1"
 * give "b/events/v1".
 */
#include "velto/backend/BackendConfig.h"

namespace Velto::Backend {

std::optional<std::string> BackendConfig::TryGetPath(RequestType type) const {
    const auto found = requestPathMap.find(type);
    return found == requestPathMap.end() ? std::nullopt : std::optional(found->second);
}

std::string BackendConfig::GetRequestPath(RequestType type) const {
    const auto path = TryGetPath(type);
    return path ? prodUrl + "/" + *path : prodUrl;
}

}  // namespace Velto::Backend
