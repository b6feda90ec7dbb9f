/*
 * Sends requests to one service and settles each caller's reply from the answer. Enqueue puts a
 * job in a RequestQueue; when it runs, Send fills in the host and merges the headers, Build makes
 * the web request, and Receive or Accept handles the response. Default headers and cookies are
 * shared by all requests: Configure sets the former, and successful responses change the latter
 * for later requests. Each path has to call finished so that the queue moves on, after settling
 * the reply and before raising events.
 */
#include "velto/http/HttpResource.h"

#include "engine/core/Log.h"
#include "engine/net/WebClient.h"

#include <algorithm>
#include <ranges>

namespace Velto::ServerApi {
namespace {

constexpr std::chrono::seconds Timeout{3};
constexpr int RedirectLimit = 16;
constexpr int OfflineCode = 9999;

using Entry = Engine::HeaderList::value_type;

/// A replaced value keeps its place.
void Set(Engine::HeaderList& entries, std::string_view name, std::string_view value) {
    if (const auto known = std::ranges::find(entries, name, &Entry::first); known != entries.end()) {
        known->second = value;
    } else {
        entries.emplace_back(name, value);
    }
}

auto Filled(const Engine::HeaderList& entries) {
    // The view is lazy and refers to entries, which must outlive it and not grow while it is
    // walked.
    return std::views::filter(entries,
                              [](const Entry& entry) { return !entry.first.empty() && !entry.second.empty(); });
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t";
    // " a=1 " loses its first blank here, then the last non-blank at 2 gives substr(0, 3), "a=1".
    // For blanks alone the clamp to size() leaves nothing, and npos + 1 wraps to 0 below, so the
    // result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

}  // namespace

HttpResourceBase& HttpResourceBase::Configure(const ServiceConfig& config) {
    url = config.url;
    SetAppKey(config.appKey);
    SetProfileKey(config.profileKey);
    return *this;
}

void HttpResourceBase::SetAppKey(const std::string& key) {
    // An empty key is stored but not sent, since Build passes over empty values.
    Set(defaultHeaders, Headers::APPKEY_HEADER, key);
}

void HttpResourceBase::SetProfileKey(const std::string& key) {
    Set(defaultHeaders, Headers::PROFILE_HEADER, key);
}

void HttpResourceBase::Enqueue(RequestQueue& queue, APIRequest api, Reply reply) {
    queue.AddToQueue([self = Engine::Handle(this), api = std::move(api),
                      reply = std::move(reply)](std::function<void()> finished) mutable {
        reply.finished = std::move(finished);
        try {
            // The reply goes in as a copy, since the catch block still needs it if Send throws.
            self->Send(std::move(api), reply);
        } catch (const std::exception&) {
            // Wrong content, or the resource is gone: nobody is there to catch it, and the queue has to move on.
            reply.reject(std::current_exception());
            reply.finished();
        }
    });
}

void HttpResourceBase::Send(APIRequest api, Reply reply) {
    if (Layer().offlineMode) {
        // No request is made. The failure is flagged as a network error, so IsNetworkError answers
        // true for it.
        reply.reject(Layer().MakeException({url, OfflineCode, true, false, "Offline Mode Exception!"}));
        reply.finished();
        return;
    }
    if (api.host.empty()) {
        api.host = url;
    }
    api.headers = MergeHeaders(api.headers);
    Engine::WebRequest request = Build(api);
    WebRequestAsync(std::move(request), std::move(api), std::move(reply));
}

void HttpResourceBase::WebRequestAsync(Engine::WebRequest request, APIRequest api, Reply reply) {
    if (Layer().debugMode) {
        Engine::Log::Info(
            "sending http request: method={0} url={1} queryParams={2} headers={3} contentType={4} content={5}",
            Engine::EnumName(api.method), request.url, api.queryParams.empty() ? "" : Describe(api.queryParams),
            Describe(api.headers), Engine::EnumName(api.contentType), Mask);
    }
    web->Send(std::move(request), [self = Engine::Handle(this), api = std::move(api),
                                   reply = std::move(reply)](const Engine::WebResponse& response) {
        // With the resource gone, the reply is neither resolved nor rejected here; only the queue
        // is released.
        self ? self->Receive(api, response, reply) : reply.finished();
    });
}

Engine::HeaderList HttpResourceBase::MergeHeaders(const Engine::HeaderList& own) const {
    // Later sources win: defaults, then the caller's headers, then the stored cookies. An empty
    // value from the caller does not blank a default. Cookies a=1 and b=2 become "a=1;b=2", in
    // place of a Cookie header the caller gave.
    Engine::HeaderList merged = defaultHeaders;
    for (const auto& [name, value] : Filled(own)) {
        Set(merged, name, value);
    }
    std::vector<std::string> pairs;
    for (const auto& [name, value] : Filled(cookies)) {
        pairs.push_back(name + "=" + value);
    }
    if (!pairs.empty()) {
        Set(merged, Headers::COOKIE_HEADER, fmt::to_string(fmt::join(pairs, ";")));
    }
    return merged;
}

Engine::WebRequest HttpResourceBase::Build(const APIRequest& api) const {
    Engine::WebRequest request;
    request.url = api.Address();
    request.timeout = Timeout;
    request.redirectLimit = RedirectLimit;

    const auto* form = std::get_if<APIRequest::Form>(&api.content);
    if (api.contentType == ContentTypes::FORMDATA) {
        if (!form) {
            throw std::invalid_argument("content must be a list of multipart form sections");
        }
        // Content-Type is not set here for a form: a multipart type carries a boundary, which api
        // does not have.
        request.form = *form;
    } else {
        if (form) {
            throw std::invalid_argument("content must be string");
        }
        if (const auto* text = std::get_if<std::string>(&api.content)) {
            request.body = *text;
        }
        request.method = Engine::EnumName(api.method);
        request.SetHeader("Content-Type", EnumExtensions::ToDescriptionString(api.contentType));
    }

    for (const auto& [name, value] : Filled(api.headers)) {
        try {
            request.SetHeader(name, value);
        } catch (const std::invalid_argument& refusal) {
            // A header that SetHeader refuses is left out and the request still goes; only debug
            // mode tells of it.
            if (Layer().debugMode) {
                Engine::Log::Error("{}", refusal.what());
            }
        }
    }
    return request;
}

// Settling runs the caller's handlers, which may destroy this resource: hence the handles before each event.
void HttpResourceBase::Receive(const APIRequest& api, const Engine::WebResponse& response, const Reply& reply) {
    if (response.result == Engine::WebResponse::Result::Success) {
        Accept(api, response, reply);
        return;
    }
    const Engine::Handle self(this);
    const bool answered = response.result == Engine::WebResponse::Result::HttpError;
    // An error status brings the server's body as the message, any other failure the client's
    // error text.
    const std::string& message = answered ? response.body : response.error;
    reply.reject(Layer().MakeException({api.ToString(), response.status, !answered, answered, message}));
    reply.finished();
    if (self) {
        answered ? onHttpError.Invoke(api, response.status, message) : onNetworkError.Invoke(api, message);
    }
}

void HttpResourceBase::Accept(const APIRequest& api, const Engine::WebResponse& response, const Reply& reply) {
    if (const std::string* setCookie = response.FindHeader(Headers::SET_COOKIE_HEADER)) {
        // Kept before the reply resolves, so that a request sent from the caller's handler can
        // already carry it.
        KeepCookie(*setCookie);
    }
    if (Layer().debugMode) {
        Engine::Log::Info("receiving http response: method={0} url={1} code={2} headers={4} content={3}",
                          Engine::EnumName(api.method), api.Address(), response.status, Mask,
                          Engine::Log::Escape(Describe(response.headers)));
    }
    const Engine::Handle self(this);
    std::exception_ptr undecodable;
    try {
        reply.resolve(response.body);
    } catch (const std::exception&) {
        // An exception from resolve turns a successful answer into a rejection, and is kept for
        // the event raised after finished.
        undecodable = std::current_exception();
        reply.reject(undecodable);
    }
    reply.finished();
    if (undecodable && self) {
        onJsonError.Invoke(api, undecodable);
    }
}

void HttpResourceBase::KeepCookie(std::string_view setCookie) {
    // Only the first pair counts: attributes are ignored, and no cookie ever expires.
    for (const auto part : std::views::split(setCookie, ';')) {
        const std::string_view pair = Trim({part.begin(), part.end()});
        // The first equals sign splits: "sid=ab==; Path=/" stores sid with the value "ab==". A
        // part without one is passed over.
        if (const std::size_t equals = pair.find('='); equals != std::string_view::npos) {
            // An empty value replaces the old one, after which MergeHeaders leaves the cookie out.
            Set(cookies, pair.substr(0, equals), pair.substr(equals + 1));
            return;
        }
    }
}

}  // namespace Velto::ServerApi
