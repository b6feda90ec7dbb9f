#pragma once

#include "engine/core/FrameLoop.h"
#include "engine/net/WebRequest.h"

#include <list>

namespace Engine {

class TransferThread;

/// The device's network. Requests run side by side and never block the frame; answers arrive at the start of a
/// frame, in the order of sending. A headless frame waits for the requests in flight, so a run repeats exactly.
class WebClient {
public:
    using Callback = std::function<void(const WebResponse&)>;

    /// While `isOnline` answers false, every new request ends as a connection error.
    WebClient(FrameLoop& loop, std::function<bool()> isOnline);
    /// Requests that are still under way are abandoned without a callback.
    ~WebClient();

    /// The callback runs once, on the main thread, and never before this returns.
    void Send(WebRequest request, Callback onEnded);

private:
    struct InFlight;

    void Deliver();
    void WaitUntilIdle() const;

    std::function<bool()> isOnline;
    std::unique_ptr<TransferThread> transfers;  // started by the first request
    std::list<InFlight> inFlight;
    Subscriptions hooks;
};

}  // namespace Engine
