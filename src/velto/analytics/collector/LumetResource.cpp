/*
 * Posts batches to one fixed path and logs network, HTTP and JSON errors. The handlers only log:
 * whoever calls SendRequest has to deal with the failure through the promise.
 */
#include "velto/analytics/collector/LumetResource.h"

#include "engine/core/Log.h"

namespace Velto::Analytics {

using ServerApi::APIRequest;

LumetResource::LumetResource(const ServerApi::ServiceConfig& config, std::string path) : path(std::move(path)) {
    Configure(config);
    errorLogs += onNetworkError.Subscribe([](const APIRequest& api, const std::string& message) {
        // Host and path are joined with nothing in between, so the path should bring its own
        // leading slash, as the adapter's does.
        Engine::Log::Error(R"(Network error: url="{0} {1}{2}" msg="{3}")", Engine::EnumName(api.method), api.host,
                           api.path, Engine::Log::Escape(message));
    });
    errorLogs += onHttpError.Subscribe([](const APIRequest& api, int code, const std::string& message) {
        Engine::Log::Error(R"(OnHttpError: url="{0} {1}{2}" code={3} msg="{4}")", Engine::EnumName(api.method),
                           api.host, api.path, code, Engine::Log::Escape(message));
    });
    // Unlike the other two, this message does not name the request.
    errorLogs += onJsonError.Subscribe([](const APIRequest&, const std::exception_ptr& error) {
        Engine::Log::Error("OnJsonError: {}", Engine::MessageOf(error));
    });
}

Engine::Promise<> LumetResource::SendRequest(std::string content) {
    return HttpRequest({.method = ServerApi::HttpMethods::POST, .path = path, .content = std::move(content)});
}

}  // namespace Velto::Analytics
