#pragma once

#include "backend/http/HttpException.h"
#include "backend/http/RequestQueue.h"

#include <map>

namespace Velto::ServerApi {

/// What the resources of one library share: the switches, the queues and the type of their failures.
class RequestLayerBase : public Engine::Tracked {
public:
    virtual ~RequestLayerBase() = default;

    RequestQueue& QueueOf(const std::string& poolName) { return queuePool[poolName]; }
    virtual std::exception_ptr MakeException(const HttpFailure& failure) const = 0;

    bool debugMode;            // logs requests and answers
    bool offlineMode = false;  // rejects every request at once

protected:
    explicit RequestLayerBase(bool debugMode) : debugMode(debugMode) {}

private:
    std::map<std::string, RequestQueue> queuePool;
};

/// Each library that talks to a server has a layer of its own, bound once, so that one library's slow server
/// or failures are not another's. Its tag says `static constexpr bool DebugModeAtStart`.
template <class Tag>
class RequestLayer final : public RequestLayerBase {
public:
    RequestLayer() : RequestLayerBase(Tag::DebugModeAtStart) {}

    std::exception_ptr MakeException(const HttpFailure& failure) const override {
        return std::make_exception_ptr(HttpException<Tag>(failure));
    }
};

}  // namespace Velto::ServerApi
