#include "sandbox/backend/LoopbackServer.h"

#include "tests/support/TestNetwork.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <future>
#include <system_error>

namespace Sandbox {
namespace {

using namespace std::chrono_literals;

int PortOf(const LoopbackServer& server) {
    return std::stoi(server.Url().substr(server.Url().rfind(':') + 1));
}

/// Connections that each send the start of a request and then, until they close, a header line now and then: a
/// timeout that starts again with each byte never ends them.
class SlowClients {
public:
    SlowClients(int port, int count, std::chrono::milliseconds lineInterval) {
        for (int made = 0; made < count; ++made) {
            descriptors.push_back(Connect(port));
        }
        if (lineInterval > 0ms) {
            sender = std::jthread([this, lineInterval](std::stop_token stop) {
                std::mutex mutex;
                std::unique_lock lock(mutex);
                std::condition_variable_any woken;
                while (!woken.wait_for(lock, stop, lineInterval, [&stop] { return stop.stop_requested(); })) {
                    for (const int descriptor : descriptors) {
                        send(descriptor, "X-Slow: 1\r\n", 11, MSG_NOSIGNAL);
                    }
                }
            });
        }
    }
    SlowClients(const SlowClients&) = delete;
    ~SlowClients() { Close(); }

    void Close() {
        sender = {};
        for (const int descriptor : descriptors) {
            close(descriptor);
        }
        descriptors.clear();
    }

private:
    static int Connect(int port) {
        const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        constexpr std::string_view start = "GET /ping HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        if (descriptor < 0 || connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            send(descriptor, start.data(), start.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(start.size())) {
            const int cause = errno;
            if (descriptor >= 0) {
                close(descriptor);
            }
            throw std::system_error(cause, std::generic_category(), "A slow client");
        }
        return descriptor;
    }

    std::vector<int> descriptors;
    std::jthread sender;
};

const Routes Ping = {{Method::Get, "/ping", [](const Request&) { return Answer::Text("pong"); }}};

struct Crowd {
    int clients;
    std::chrono::milliseconds lineInterval;  // none: they send nothing after the start
    std::chrono::milliseconds answeredWithin;
};

struct LoopbackServerTest : testing::TestWithParam<Crowd>, Testing::TestNetwork {};

// Connections are accepted in the order they were made, so every slow client has its worker, or waits for one,
// before the normal request comes in. The bounds are what a player may wait, not a measure of speed.
TEST_P(LoopbackServerTest, ACrowdOfSlowClientsDelaysARequestBriefly) {
    const LoopbackServer server(Ping, LoopbackServer::AnyFreePort);
    const SlowClients crowd(PortOf(server), GetParam().clients, GetParam().lineInterval);

    Engine::WebRequest request;
    request.url = server.Url() + "/ping";
    request.timeout = 10s;  // only so that a starved request fails rather than hangs
    const auto sent = std::chrono::steady_clock::now();
    const Engine::WebResponse response = Exchange(request);

    EXPECT_EQ(response.status, 200) << response.error;
    EXPECT_EQ(response.body, "pong");
    EXPECT_LT(std::chrono::steady_clock::now() - sent, GetParam().answeredWithin);
}

// More than there are workers, each sending a header line more often than a timeout for each part would allow; and
// many more, silent after their start.
INSTANTIATE_TEST_SUITE_P(, LoopbackServerTest, testing::Values(Crowd{100, 300ms, 1s}, Crowd{200, 0ms, 2s}));

// A body's length bounds it only when the head gives one.
TEST(LoopbackServerBodyTest, ABodySentInChunksIsBoundedAsOneOfAGivenLengthIs) {
    std::atomic<bool> taken = false;
    const LoopbackServer server({{Method::Post, "/collect",
                                  [&taken](const Request&) {
                                      taken = true;
                                      return Answer::Text("taken");
                                  }}},
                                LoopbackServer::AnyFreePort);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(PortOf(server)));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int client = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_EQ(connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const timeval patience{.tv_sec = 5, .tv_usec = 0};
    setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);

    std::string request = "POST /collect HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n";
    const std::string chunk = fmt::format("100000\r\n{}\r\n", std::string(0x100000, ' '));
    for (std::size_t sent = 0; sent <= 2 * LoopbackServer::MaxBodyBytes; sent += 0x100000) {
        request += chunk;
    }
    request += "0\r\n\r\n";
    // The server stops reading somewhere in the middle, and then this fails.
    send(client, request.data(), request.size(), MSG_NOSIGNAL);
    std::array<char, 64> answer{};
    recv(client, answer.data(), answer.size() - 1, 0);
    close(client);

    EXPECT_FALSE(taken);
    EXPECT_THAT(answer.data(), testing::Not(testing::HasSubstr(" 200 ")));
}

TEST(LoopbackServerStopTest, AStopDropsAClientStillSendingItsRequest) {
    auto server = std::make_unique<LoopbackServer>(Ping, LoopbackServer::AnyFreePort, ServerTimeouts{.request = 60s});
    SlowClients client(PortOf(*server), 1, 300ms);
    std::this_thread::sleep_for(100ms);  // until a worker has taken it up

    auto stopped = std::async(std::launch::async, [&server] { server.reset(); });
    EXPECT_EQ(stopped.wait_for(1s), std::future_status::ready);
    client.Close();  // so that a server that waits for it stops all the same
}

}  // namespace
}  // namespace Sandbox
