#include "sandbox/backend/LoopbackServer.h"

#include "tests/support/TestNetwork.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>

namespace Sandbox {
namespace {

using namespace std::chrono_literals;

/// A connection that sends the start of a request, and nothing more for as long as it lives.
class HalfSentRequest {
public:
    explicit HalfSentRequest(int port) : descriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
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
            throw std::system_error(cause, std::generic_category(), "A half-sent request");
        }
    }
    HalfSentRequest(const HalfSentRequest&) = delete;
    ~HalfSentRequest() { close(descriptor); }

private:
    int descriptor;
};

struct Crowd {
    int halfSentRequests;
    ServerTimeouts timeouts;
};

struct LoopbackServerTest : testing::TestWithParam<Crowd>, Testing::TestNetwork {};

// Connections are accepted in the order they were made, so every half-sent request has its worker, or waits for
// one, before the normal request comes in.
TEST_P(LoopbackServerTest, ARequestIsAnsweredWhileHalfSentOnesHoldTheirConnections) {
    const LoopbackServer server({{Method::Get, "/ping", [](const Request&) { return Answer::Text("pong"); }}},
                                LoopbackServer::AnyFreePort, GetParam().timeouts);
    const int port = std::stoi(server.Url().substr(server.Url().rfind(':') + 1));
    std::vector<std::unique_ptr<HalfSentRequest>> crowd;
    for (int count = 0; count < GetParam().halfSentRequests; ++count) {
        crowd.push_back(std::make_unique<HalfSentRequest>(port));
    }

    Engine::WebRequest request;
    request.url = server.Url() + "/ping";
    request.timeout = 10s;  // only so that a starved request fails rather than hangs
    const Engine::WebResponse response = Exchange(request);

    EXPECT_EQ(response.status, 200) << response.error;
    EXPECT_EQ(response.body, "pong");
}

// A few dozen that stay within the read timeout, as a header line a second does; and many more than there are
// workers, which the server drops at the read timeout, shortened here.
INSTANTIATE_TEST_SUITE_P(, LoopbackServerTest,
                         testing::Values(Crowd{40, {}}, Crowd{200, {.read = 100ms, .write = 100ms}}));

}  // namespace
}  // namespace Sandbox
