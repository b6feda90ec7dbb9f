#pragma once

#include "velto/http/HttpException.h"
#include "velto/http/RequestQueue.h"

#include <map>

namespace Velto::ServerApi {

/// What the resources of one library share: the switches, the queues and the type of their failures.
class RequestLayerBase : public Engine::Tracked {
public:
    virtual ~RequestLayerBase() = default;

    RequestQueue& QueueOf(const std::string& poolName) { return queuePool[poolName]; }
    virtual std::exception_ptr MakeException(const HttpFailure& failure) const = 0;

    bool debugMode;            // logs each request and answer, with bodies and credentials masked
    bool offlineMode = false;  // rejects every request at once

protected:
    explicit RequestLayerBase(bool logsRequests) : debugMode(logsRequests) {}

private:
    std::map<std::string, RequestQueue> queuePool;
};

/// Each library that talks to a server has a layer of its own, bound once (velto/http/RequestLayers.h).
/// Its tag says `static constexpr bool logsRequestsAtStart`.
template <class Tag>
class RequestLayer final : public RequestLayerBase {
public:
    RequestLayer() : RequestLayerBase(Tag::logsRequestsAtStart) {}

    std::exception_ptr MakeException(const HttpFailure& failure) const override {
        return std::make_exception_ptr(HttpException<Tag>(failure));
    }
};

}  // namespace Velto::ServerApi
