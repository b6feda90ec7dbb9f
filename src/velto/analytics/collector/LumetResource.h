#pragma once

#include "velto/http/RequestLayers.h"

namespace Velto::Analytics {

/// Posts batches to the collector, and logs what goes wrong.
class LumetResource : public HttpResource {
public:
    LumetResource(const ServerApi::ServiceConfig& config, std::string path);

    Engine::Promise<> SendRequest(std::string content);

private:
    std::string path;
    Engine::Subscriptions errorLogs;
};

}  // namespace Velto::Analytics
