#pragma once

#include "velto/backend/BackendService.h"

namespace Velto::Backend {

/// Reads the server's clock, in Unix seconds.
class TimeService : public BackendService, public IRequester<std::int64_t> {
public:
    Engine::Promise<std::int64_t> RequestCurrentServerTime() {
        return HttpRequest<std::int64_t>({.path = GetRequestPath(RequestType::GetTime)});
    }

    Engine::Promise<std::int64_t> Request() override { return RequestCurrentServerTime(); }
};

}  // namespace Velto::Backend
