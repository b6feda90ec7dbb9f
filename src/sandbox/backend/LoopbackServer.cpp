#include "sandbox/backend/LoopbackServer.h"

#include "engine/core/Log.h"

#include <fmt/core.h>
#include <httplib.h>
#include <netdb.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/eventfd.h>

#include <array>
#include <optional>
#include <system_error>

namespace Sandbox {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* Host = "127.0.0.1";
// The library bounds a body whose length is given; one sent in chunks is bounded here, together with its head.
constexpr std::size_t MaxHeadBytes = 64 << 10;
constexpr std::size_t MaxRequestBytes = MaxHeadBytes + LoopbackServer::MaxBodyBytes;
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

/// When the connection that this worker serves was accepted.
thread_local Clock::time_point acceptedAt;

/// A pool of workers that serve connections in the order they were accepted, and tell each when that was.
class StampingQueue final : public httplib::TaskQueue {
public:
    explicit StampingQueue(std::size_t workers) : pool(workers) {}

    void enqueue(std::function<void()> serve) override {
        // The library hands a connection over as soon as it accepts it.
        pool.enqueue([serve = std::move(serve), accepted = Clock::now()] {
            acceptedAt = accepted;
            serve();
        });
    }
    void shutdown() override { pool.shutdown(); }

private:
    httplib::ThreadPool pool;
};

/// A connection read and written against deadlines, which a stop cuts short. The library's own timeouts count from
/// each byte, so a client that sends one now and then would keep its worker for as long as it likes.
class DeadlineStream final : public httplib::Stream {
public:
    DeadlineStream(socket_t socket, int stopEvent, Clock::time_point readDeadline, Clock::duration answerTime)
        : connection(socket), stopEvent(stopEvent), readDeadline(readDeadline), answerTime(answerTime) {}

    bool is_readable() const override { return WaitFor(POLLIN, readDeadline); }
    bool is_writable() const override { return WaitFor(POLLOUT, WriteDeadline()); }

    ssize_t read(char* into, std::size_t size) override {
        size = std::min(size, MaxRequestBytes - bytesRead);
        if (size == 0) {
            return -1;
        }
        const ssize_t got = Transfer(POLLIN, readDeadline, [&] { return recv(connection, into, size, MSG_DONTWAIT); });
        bytesRead += static_cast<std::size_t>(std::max<ssize_t>(got, 0));
        return got;
    }

    ssize_t write(const char* from, std::size_t size) override {
        return Transfer(POLLOUT, WriteDeadline(),
                        [&] { return send(connection, from, size, MSG_DONTWAIT | MSG_NOSIGNAL); });
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(getsockname, ip, port); }
    socket_t socket() const override { return connection; }

private:
    Clock::time_point WriteDeadline() const {
        if (!writeDeadline) {
            writeDeadline = Clock::now() + answerTime;
        }
        return *writeDeadline;
    }

    /// Whether the connection is ready before the deadline and before a stop.
    bool WaitFor(short events, Clock::time_point deadline) const {
        std::array<pollfd, 2> watched{{{connection, events, 0}, {stopEvent, POLLIN, 0}}};
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) {
                return false;
            }
            const int ready = poll(watched.data(), watched.size(), static_cast<int>(left.count()));
            if (ready < 0 && errno == EINTR) {
                continue;
            }
            return ready > 0 && watched[1].revents == 0 && watched[0].revents != 0;
        }
    }

    template <typename Call>
    ssize_t Transfer(short events, Clock::time_point deadline, Call call) const {
        for (;;) {
            if (!WaitFor(events, deadline)) {
                return -1;
            }
            const ssize_t done = call();
            if (done >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                return done;
            }
        }
    }

    template <typename Ask>
    void Address(Ask ask, std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        std::array<char, NI_MAXHOST> host{};
        std::array<char, NI_MAXSERV> service{};
        if (ask(connection, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
            getnameinfo(reinterpret_cast<sockaddr*>(&address), length, host.data(), host.size(), service.data(),
                        service.size(), NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
            ip = host.data();
            port = std::atoi(service.data());
        }
    }

    socket_t connection;
    int stopEvent;
    Clock::time_point readDeadline;
    Clock::duration answerTime;
    std::size_t bytesRead = 0;
    mutable std::optional<Clock::time_point> writeDeadline;
};

}  // namespace

/// The library's server, with each connection served against our deadlines.
class DeadlineServer final : public httplib::Server {
public:
    explicit DeadlineServer(ServerTimeouts timeouts)
        : timeouts(timeouts), stopEvent(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
        if (stopEvent < 0) {
            throw std::system_error(errno, std::generic_category(), "The sandbox's stop event");
        }
    }
    DeadlineServer(const DeadlineServer&) = delete;
    ~DeadlineServer() override { close(stopEvent); }

    /// Drops the connections being served, then stops listening and waits for the workers.
    void Stop() {
        const std::uint64_t once = 1;
        [[maybe_unused]] const auto written = ::write(stopEvent, &once, sizeof once);
        stop();
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        // A connection that waited long for a worker still gets a moment, but no crowd of slow ones can hold the
        // workers for much longer than the deadline.
        const Clock::time_point readDeadline =
            std::max(acceptedAt + timeouts.request, Clock::now() + timeouts.request / 4);
        DeadlineStream stream(socket, stopEvent, readDeadline, timeouts.answer);
        bool closed = false;
        const bool served = process_request(stream, true, closed, [](httplib::Request&) {});
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return served;
    }

    ServerTimeouts timeouts;
    int stopEvent;
};

LoopbackServer::LoopbackServer(const Routes& routes, int port, ServerTimeouts timeouts)
    : server(std::make_unique<DeadlineServer>(timeouts)) {
    server->new_task_queue = [] { return std::make_unique<StampingQueue>(WorkerCount).release(); };
    server->set_tcp_nodelay(true);
    server->set_payload_max_length(MaxBodyBytes);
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
    server->Stop();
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
