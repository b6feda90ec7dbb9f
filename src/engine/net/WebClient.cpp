/*
 * Keeps each sent request as a future paired with its callback, in sending order. The loop's
 * Arrivals hook takes out the requests that are ready and runs their callbacks; its Settle hook
 * blocks until every listed one has an outcome. An offline request takes the same path, with a
 * future that is ready from the start.
 */
#include "engine/net/WebClient.h"

#include "engine/core/Log.h"
#include "engine/net/TransferThread.h"

namespace Engine {
namespace {

std::future<WebResponse> NoNetwork() {
    WebResponse response;
    response.error = "The device has no network";
    std::promise<WebResponse> outcome;
    outcome.set_value(std::move(response));
    // The future keeps the outcome alive after the promise is gone.
    return outcome.get_future();
}

}  // namespace

struct WebClient::InFlight {
    std::future<WebResponse> outcome;
    Callback onEnded;
};

WebClient::WebClient(FrameLoop& loop, std::function<bool()> isOnline) : isOnline(std::move(isOnline)) {
    hooks += loop.On(Phase::Arrivals, [this] { Deliver(); });
    hooks += loop.On(Phase::Settle, [this] { WaitUntilIdle(); });
}

WebClient::~WebClient() = default;

void WebClient::Send(WebRequest request, Callback onEnded) {
    const bool online = isOnline();
    if (online && !transfers) {
        transfers = std::make_unique<TransferThread>();
    }
    inFlight.push_back({online ? transfers->Start(std::move(request)) : NoNetwork(), std::move(onEnded)});
}

void WebClient::Deliver() {
    // Picked out first: a request that a callback sends has to wait for the next frame, however fast it is.
    std::list<InFlight> ended;
    for (auto next = inFlight.begin(); next != inFlight.end();) {
        if (const auto request = next++;
            request->outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            // `next` has already moved past this node, so splicing it out leaves the loop's
            // iterator valid and keeps the sending order.
            ended.splice(ended.end(), inFlight, request);
        }
    }
    for (InFlight& request : ended) {
        CallLogged([&] { request.onEnded(request.outcome.get()); });
    }
}

void WebClient::WaitUntilIdle() const {
    for (const InFlight& request : inFlight) {
        request.outcome.wait();
    }
}

}  // namespace Engine
