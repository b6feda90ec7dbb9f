#pragma once

#include "engine/net/WebClient.h"

namespace Testing {

/// A web client with just enough of a frame around it.
struct TestNetwork {
    /// Waits for the requests in flight and delivers their answers.
    void Frame() {
        loop.Run(Engine::Phase::Settle);
        loop.Run(Engine::Phase::Arrivals);
    }

    Engine::WebResponse Exchange(Engine::WebRequest request) {
        Engine::WebResponse result;
        web.Send(std::move(request), [&](const Engine::WebResponse& response) { result = response; });
        Frame();
        return result;
    }

    bool online = true;
    Engine::FrameLoop loop;
    Engine::WebClient web{loop, [this] { return online; }};
};

}  // namespace Testing
