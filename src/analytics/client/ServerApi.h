#pragma once

#include "backend/http/HttpResource.h"

namespace Velto::Analytics {

/// Marks the request layer of the analytics collector.
struct ServerApiTag {
    static constexpr bool DebugModeAtStart = false;
};

using RequestLayer = ServerApi::RequestLayer<ServerApiTag>;
using HttpException = ServerApi::HttpException<ServerApiTag>;
using HttpResource = ServerApi::HttpResource<ServerApiTag>;

}  // namespace Velto::Analytics
