#include "sandbox/backend/LoopbackServer.h"

#include "engine/core/Log.h"

#include <fmt/core.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

namespace Sandbox {
namespace {

constexpr const char* Host = "127.0.0.1";
constexpr std::size_t MaxBodyBytes = 16 << 20;
// The library listens with a backlog of 5. The kernel drops a connection that finds the backlog full, and the client
// tries again only after a second, then after twice as long: a burst of a few dozen clients held everyone up.
constexpr int ListenBacklog = 256;
constexpr int InternalError = 500;

void Fail(httplib::Response& response, int status, const char* reason) {
    response.status = status;
    response.set_content(reason, "text/plain");
}

/// The library's default would let a second server share the port and take half of the requests.
void ReuseAddressOnly(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

int Bind(httplib::Server& server, int port) {
    // The library asks for the options of its listening socket only, so this is the one that it listens on.
    socket_t listening = INVALID_SOCKET;
    server.set_socket_options([&listening](socket_t socket) {
        ReuseAddressOnly(socket);
        listening = socket;
    });
    int bound = 0;
    if (port == LoopbackServer::AnyFreePort) {
        bound = server.bind_to_any_port(Host);
    } else if (server.bind_to_port(Host, port)) {
        bound = port;
    }
    server.set_socket_options(ReuseAddressOnly);
    if (bound <= 0) {
        throw std::runtime_error(fmt::format("The sandbox cannot listen on port {}.", port));
    }
    listen(listening, ListenBacklog);  // a second call on a listening socket only changes its backlog
    return bound;
}

}  // namespace

LoopbackServer::LoopbackServer(const Routes& routes, int port, ServerTimeouts timeouts)
    : server(std::make_unique<httplib::Server>()) {
    server->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(WorkerCount).release(); };
    server->set_tcp_nodelay(true);
    server->set_payload_max_length(MaxBodyBytes);
    server->set_keep_alive_max_count(1);  // stopping would wait seconds for an idle connection
    server->set_keep_alive_timeout(1);    // whole seconds: how long a new connection may stay silent
    server->set_read_timeout(timeouts.read);
    server->set_write_timeout(timeouts.write);
    for (const Route& route : routes) {
        Add(route);
    }

    url = fmt::format("http://{}:{}", Host, Bind(*server, port));
    listener = std::jthread([this] { server->listen_after_bind(); });
    // A stop that came before the listener was up would be lost.
    while (!server->is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() {
    server->stop();
}

void LoopbackServer::Add(const Route& route) {
    auto handler = [this, answer = route.answer](const httplib::Request& request, httplib::Response& response) {
        try {
            const auto lock = Hold();
            const Answer content = answer(Request(request));
            response.set_content(content.body, content.contentType);
        } catch (const Refusal& refusal) {
            Fail(response, static_cast<int>(refusal.status), refusal.what());
        } catch (const Engine::JsonError& error) {
            Fail(response, static_cast<int>(Status::BadRequest), error.what());
        } catch (const Json::exception& error) {
            Fail(response, static_cast<int>(Status::BadRequest), error.what());
        } catch (const std::exception& error) {
            Engine::Log::Warning("The sandbox failed to answer a request: {}", error.what());
            Fail(response, InternalError, error.what());
        }
    };
    switch (route.method) {
        case Method::Get: server->Get(route.pathPattern, handler); break;
        case Method::Post: server->Post(route.pathPattern, handler); break;
        case Method::Put: server->Put(route.pathPattern, handler); break;
    }
}

}  // namespace Sandbox
