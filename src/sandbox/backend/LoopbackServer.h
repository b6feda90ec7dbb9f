#pragma once

#include "sandbox/backend/Route.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

namespace httplib {
class Server;
}

namespace Sandbox {

/// How long a connection may keep a worker of the server waiting. A client on this machine sends and reads at once,
/// so one that keeps a worker longer is stuck or hostile.
struct ServerTimeouts {
    std::chrono::milliseconds read{2000};   // for each part of a request
    std::chrono::milliseconds write{2000};  // for each part of an answer
};

/// Serves routes over HTTP to this machine only, from construction to destruction.
class LoopbackServer {
public:
    static constexpr int AnyFreePort = 0;

    /// Enough that a few dozen clients that send a header line now and then cannot keep the others out.
    static constexpr std::size_t WorkerCount = 64;

    /// Throws std::runtime_error when the port is taken.
    LoopbackServer(const Routes& routes, int port, ServerTimeouts timeouts = {});
    ~LoopbackServer();

    /// The base address, without a slash at its end.
    const std::string& Url() const { return url; }

    /// Keeps the endpoints from running for as long as the lock is held.
    [[nodiscard]] std::unique_lock<std::mutex> Hold() { return std::unique_lock(mutex); }

private:
    void Add(const Route& route);

    std::mutex mutex;
    std::string url;
    std::unique_ptr<httplib::Server> server;
    std::jthread listener;
};

}  // namespace Sandbox
