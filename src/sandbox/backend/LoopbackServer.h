#pragma once

#include "sandbox/backend/Route.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

namespace Sandbox {

class DeadlineServer;

/// How long a connection may keep a worker of the server waiting. A client on this machine sends and reads at once,
/// so one that keeps a worker longer is stuck or hostile, and is dropped.
struct ServerTimeouts {
    /// For the whole head and body of a request, from the moment its connection is accepted.
    std::chrono::milliseconds request{500};
    /// For the whole answer, from its first byte.
    std::chrono::milliseconds answer{2000};
};

/// Serves routes over HTTP to this machine only, from construction to destruction.
class LoopbackServer {
public:
    static constexpr int AnyFreePort = 0;

    /// Enough that a crowd of slow clients, each dropped at its request's deadline, keeps the others waiting for
    /// about that deadline at most.
    static constexpr std::size_t WorkerCount = 64;

    /// The largest request body taken, however it is sent; the game's largest, an analytics batch, is far smaller.
    static constexpr std::size_t MaxBodyBytes = 16 << 20;

    /// Throws std::runtime_error when the port is taken.
    LoopbackServer(const Routes& routes, int port, ServerTimeouts timeouts = {});
    /// Stops at once: a connection still being served is dropped.
    ~LoopbackServer();

    /// The base address, without a slash at its end.
    const std::string& Url() const { return url; }

    /// Keeps the endpoints from running for as long as the lock is held.
    [[nodiscard]] std::unique_lock<std::mutex> Hold() { return std::unique_lock(mutex); }

private:
    void Add(const Route& route);

    std::mutex mutex;
    std::string url;
    std::unique_ptr<DeadlineServer> server;
    std::jthread listener;
};

}  // namespace Sandbox
