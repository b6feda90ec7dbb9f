#pragma once

#include "backend/http/HttpResource.h"

namespace Velto::Backend {

/// Marks the request layer of the backend client.
struct ServerApiTag {
    static constexpr bool DebugModeAtStart = true;
};

using RequestLayer = ServerApi::RequestLayer<ServerApiTag>;
using HttpException = ServerApi::HttpException<ServerApiTag>;
using QueuedHttpResource = ServerApi::QueuedHttpResource<ServerApiTag>;

}  // namespace Velto::Backend
