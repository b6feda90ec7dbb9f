#pragma once

#include "tests/support/ScriptedServer.h"
#include "tests/support/TestEngine.h"
#include "velto/backend/BackendConfig.h"
#include "velto/http/RequestLayers.h"

namespace Testing {

/// The engine, with the backend client pointed at a scripted server. A test binds the services that it needs.
class TestBackend : public TestEngine {
public:
    TestBackend() {
        config.prodUrl = server.Url();
        config.geoUrl = server.Url() + "/geo/v1";
        config.configCacheKey = "a key of twenty long";
        config.appVersion = "1.2.3";
        config.deviceId = "device";
        Scope().BindReference(config);
        Scope().Bind<Velto::Backend::RequestLayer>();
    }

    /// Has the server answer the request that `ask` makes with this body, and gives what the caller gets.
    auto Answered(std::string body, auto ask) {
        server.WillAnswer({std::move(body)});
        const auto promise = ask();
        Step(2);  // one frame for the request to end, one for its answer to arrive
        return promise.Value();
    }

    ScriptedServer server;
    Velto::Backend::BackendConfig config;
};

}  // namespace Testing
