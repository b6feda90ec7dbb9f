#pragma once

#include "engine/core/Promise.h"

namespace Velto::Backend {

/// A service as seen by a caller that needs just one of its requests.
template <class Response, class... Args>
class IRequester {
public:
    virtual ~IRequester() = default;
    virtual Engine::Promise<Response> Request(const Args&... args) = 0;
};

}  // namespace Velto::Backend
