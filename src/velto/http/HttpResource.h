#pragma once

#include "engine/core/JsonMapping.h"
#include "engine/inject/Injected.h"
#include "velto/http/APIRequest.h"
#include "velto/http/RequestLayer.h"

namespace Engine {
class WebClient;
}

namespace Velto::ServerApi {

/// Where a resource sends its requests, and who it says it is.
struct ServiceConfig {
    std::string url;
    std::string appKey = "undefined";
    std::string profileKey = {};
};

/// The part of a resource that is the same in every library: default headers, cookie jar, sending, sorting outcomes.
class HttpResourceBase : public Engine::Tracked {
public:
    using NetworkErrorCallback = Engine::Event<const APIRequest&, const std::string& /*message*/>;
    using HttpErrorCallback = Engine::Event<const APIRequest&, int /*status*/, const std::string& /*body*/>;
    using JsonErrorCallback = Engine::Event<const APIRequest&, const std::exception_ptr&>;

    virtual ~HttpResourceBase() = default;

    HttpResourceBase& Configure(const ServiceConfig& config);

    // Each is raised after the request's promise was rejected.
    NetworkErrorCallback onNetworkError;
    HttpErrorCallback onHttpError;
    JsonErrorCallback onJsonError;

protected:
    /// A promise with its answer type erased.
    struct Reply {
        template <class T>
        explicit Reply(Engine::Promise<T> promise)
            : resolve([promise](const std::string& body) { promise.Resolve(Decode<T>(body)); }),
              reject([promise](std::exception_ptr error) { promise.Reject(std::move(error)); }) {}

        std::function<void(const std::string& body)> resolve;  // throws when the body does not decode
        std::function<void(std::exception_ptr)> reject;
        std::function<void()> finished = [] {};  // follows either; runs alone if the resource is gone by then
    };

    void SetAppKey(const std::string& key);
    void SetProfileKey(const std::string& key);

    /// Throws std::invalid_argument when the content does not fit its type.
    void Send(APIRequest api, Reply reply);
    /// Sends when the queue gets to it; the request is built only then.
    void Enqueue(RequestQueue& queue, APIRequest api, Reply reply);

    virtual RequestLayerBase& Layer() const = 0;

    std::string url;
    Engine::HeaderList defaultHeaders;

private:
    template <class T>
    static T Decode(const std::string& body) {
        if constexpr (std::same_as<T, Engine::Nothing>) {
            return {};
        } else if constexpr (std::same_as<T, std::string>) {
            return body;
        } else {
            const auto json = Engine::ParseJson(body.empty() ? "null" : std::string_view(body), "The answer");
            const Engine::JsonSource source{*json, "The answer"};
            const Engine::JsonReader in(source);
            // Read as a default value, a null would pass for the year 1970 or for version 0.
            if (in.IsNull() && !std::constructible_from<T, std::nullopt_t>) {
                in.Fail("there is none");
            }
            return Engine::ReadJson<T>(in);
        }
    }

    Engine::HeaderList MergeHeaders(const Engine::HeaderList& own) const;
    Engine::WebRequest Build(const APIRequest& api) const;
    void WebRequestAsync(Engine::WebRequest request, APIRequest api, Reply reply);
    void Receive(const APIRequest& api, const Engine::WebResponse& response, const Reply& reply);
    void Accept(const APIRequest& api, const Engine::WebResponse& response, const Reply& reply);
    void KeepCookie(std::string_view setCookie);

    Engine::Injected<Engine::WebClient> web;
    Engine::HeaderList cookies;
};

/// Sends requests at once, side by side. Resources are made by the container, which also binds their layer.
///
/// A promise of `std::string` gets the body as it came and a plain one drops it; any other type is decoded from
/// JSON, and only an optional one accepts null. A rejection holds an `HttpException<Tag>` or an `Engine::JsonError`.
template <class Tag>
class HttpResource : public HttpResourceBase {
public:
    template <class T = Engine::Nothing>
    Engine::Promise<T> HttpRequest(APIRequest api) {
        Engine::Promise<T> promise;
        Send(std::move(api), Reply(promise));
        return promise;
    }

protected:
    RequestLayerBase& Layer() const final { return *layer; }

private:
    Engine::Injected<RequestLayer<Tag>> layer;
};

/// Sends requests one at a time, in one queue with the library's other resources of the same pool name.
template <class Tag>
class QueuedHttpResource : public HttpResource<Tag> {
protected:
    explicit QueuedHttpResource(std::string poolName) : poolName(std::move(poolName)) {}

    template <class T = Engine::Nothing>
    Engine::Promise<T> HttpRequest(APIRequest api) {
        Engine::Promise<T> promise;
        this->Enqueue(this->Layer().QueueOf(poolName), std::move(api), HttpResourceBase::Reply(promise));
        return promise;
    }

private:
    std::string poolName;
};

}  // namespace Velto::ServerApi
