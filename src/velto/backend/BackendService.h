#pragma once

#include "velto/backend/BackendConfig.h"
#include "velto/backend/IRequester.h"
#include "velto/http/RequestLayers.h"

namespace Velto::Backend {

/// Base of the backend's services. They share one queue, so their requests run in the order of the calls.
class BackendService : public QueuedHttpResource {
protected:
    using enum ServerApi::HttpMethods;

    BackendService() : QueuedHttpResource("default") {}

    std::string GetRequestPath(RequestType type) const { return backendConfig->GetRequestPath(type); }

    Engine::Injected<BackendConfig> backendConfig;
};

}  // namespace Velto::Backend
