#pragma once

#include "backend/http/HttpResource.h"

namespace Velto::Purchasing {

/// Marks the request layer of the purchase service.
struct ServerApiTag {
    static constexpr bool DebugModeAtStart = true;
};

using RequestLayer = ServerApi::RequestLayer<ServerApiTag>;
using HttpException = ServerApi::HttpException<ServerApiTag>;
using QueuedHttpResource = ServerApi::QueuedHttpResource<ServerApiTag>;

}  // namespace Velto::Purchasing
