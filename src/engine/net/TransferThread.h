#pragma once

#include "engine/net/WebRequest.h"

#include <future>
#include <memory>

namespace Engine {

/// Carries out web requests, any number at once, on a thread of its own. Name lookups and TLS handshakes
/// therefore never cost a frame, and a long frame never makes a request miss its time-out.
class TransferThread {
public:
    TransferThread();
    /// Abandons the requests that are still running.
    ~TransferThread();

    std::future<WebResponse> Start(WebRequest request);

private:
    class Loop;
    std::unique_ptr<Loop> loop;
};

}  // namespace Engine
