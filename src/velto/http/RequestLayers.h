#pragma once

#include "velto/http/HttpResource.h"

// The copies of the request layer, one for each library that talks to a server, so that one library's slow server or
// failures are not another's. A tag gives a copy its own queues, switches and type of failure; it differs from the
// others only in whether its layer logs requests from the start.

namespace Velto::Backend {

/// Logs from the start; the boot stage then sets the switch from the backend configuration.
struct ServerApiTag {
    static constexpr bool logsRequestsAtStart = true;
};

using RequestLayer = ServerApi::RequestLayer<ServerApiTag>;
using HttpException = ServerApi::HttpException<ServerApiTag>;
using QueuedHttpResource = ServerApi::QueuedHttpResource<ServerApiTag>;

}  // namespace Velto::Backend

namespace Velto::Purchasing {

/// Logs for the whole run, as every copy does: with bodies and credentials masked.
struct ServerApiTag {
    static constexpr bool logsRequestsAtStart = true;
};

using RequestLayer = ServerApi::RequestLayer<ServerApiTag>;
using HttpException = ServerApi::HttpException<ServerApiTag>;
using QueuedHttpResource = ServerApi::QueuedHttpResource<ServerApiTag>;

}  // namespace Velto::Purchasing

namespace Velto::Analytics {

/// Stays quiet for the whole run.
struct ServerApiTag {
    static constexpr bool logsRequestsAtStart = false;
};

using RequestLayer = ServerApi::RequestLayer<ServerApiTag>;
using HttpException = ServerApi::HttpException<ServerApiTag>;
using HttpResource = ServerApi::HttpResource<ServerApiTag>;

}  // namespace Velto::Analytics
