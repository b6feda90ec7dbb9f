#pragma once

#include "sandbox/backend/Route.h"

#include <memory>
#include <mutex>
#include <thread>

namespace httplib {
class Server;
}

namespace Sandbox {

/// Serves routes over HTTP to this machine only, from construction to destruction.
class LoopbackServer {
public:
    static constexpr int AnyFreePort = 0;

    /// Throws std::runtime_error when the port is taken.
    LoopbackServer(const Routes& routes, int port);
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
