/*
 * Exchanges requests between the web client and a scripted local server and checks results, order
 * of delivery and redirects. A test queues the answers it wants with WillAnswer, sends a request
 * built by To, and then either drives the loop frame by frame or lets Exchange return the
 * response. What the server received shows what actually went over the wire.
 */
#include "tests/support/ScriptedServer.h"
#include "tests/support/TestNetwork.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Engine {
namespace {

using namespace std::chrono_literals;
using enum WebResponse::Result;

class WebClientTest : public testing::Test, public Testing::TestNetwork {
protected:
    WebRequest To(const std::string& path) const {
        WebRequest request;
        request.url = server.Url() + path;
        // Kept low so that a short chain of redirects exceeds it.
        request.redirectLimit = 2;
        return request;
    }

    void RedirectTo(std::string location) { server.WillAnswer({.status = 302, .headers = {{"Location", location}}}); }

    Testing::ScriptedServer server;
};

TEST_F(WebClientTest, AHangingServerCostsNoFrameAndEndsInATimeOut) {
    server.WillAnswer({.hangs = true});
    WebRequest request = To("/");
    request.timeout = 100ms;
    std::optional<WebResponse> response;
    web.Send(request, [&](const WebResponse& ended) { response = ended; });
    // Running the arrivals must return at once with nothing delivered, although the request is
    // still open.
    loop.Run(Phase::Arrivals);
    EXPECT_FALSE(response);

    Frame();
    ASSERT_TRUE(response);
    EXPECT_EQ(response->result, ConnectionError);
    // No HTTP answer came, so there is no status to report.
    EXPECT_EQ(response->status, 0);
}

TEST_F(WebClientTest, AnswersArriveInTheOrderOfSendingAndAFollowUpWaitsForTheNextFrame) {
    std::string order;
    web.Send(To("/"), [&](const WebResponse&) { order += "slow "; });
    // From here on requests fail without reaching the server. The second one is over before the
    // first is answered, yet must be delivered after it.
    online = false;
    web.Send(To("/"), [&](const WebResponse& response) {
        EXPECT_EQ(response.result, ConnectionError);
        order += "instant ";
        // Sent from inside a callback, so it is delivered in the next frame even though it fails
        // at once.
        web.Send(To("/"), [&](const WebResponse&) { order += "follow-up"; });
    });
    Frame();
    EXPECT_EQ(order, "slow instant ");
    Frame();
    EXPECT_EQ(order, "slow instant follow-up");
    // Just the first request was sent while online.
    EXPECT_EQ(server.Received().size(), 1u);
}

TEST_F(WebClientTest, ARedirectedUploadKeepsItsBodyAndShowsOnlyTheLastHeaders) {
    RedirectTo("/moved");
    server.WillAnswer({.body = "done", .headers = {{"x-note", "last"}}});
    WebRequest request = To("/a b");
    request.method = "PUT";
    request.body = "progress";

    const WebResponse response = Exchange(request);

    EXPECT_EQ(response.body, "done");
    // Location came with the 302, whose headers must not linger in the final response. X-Note is
    // found although the server wrote it in lower case, so names match regardless of case.
    EXPECT_FALSE(response.FindHeader("Location"));
    EXPECT_TRUE(response.FindHeader("X-Note"));
    EXPECT_EQ(server.Received().at(0).target, "/a%20b");
    EXPECT_EQ(server.Received().at(1).method, "PUT");
    EXPECT_EQ(server.Received().at(1).body, "progress");
}

TEST_F(WebClientTest, NeverReadsLocalFilesNorFollowsRedirectsWithoutEnd) {
    WebRequest local;
    local.url = "file:///proc/self/status";
    EXPECT_EQ(Exchange(local).result, ConnectionError);
    // A redirect must not open a scheme that a direct request is refused.
    RedirectTo(local.url);
    EXPECT_EQ(Exchange(To("/")).result, ConnectionError);

    // One redirect more than the limit of 2, so the third ends the exchange.
    for (int redirect = 0; redirect < 3; ++redirect) {
        RedirectTo("/");
    }
    EXPECT_EQ(Exchange(To("/")).result, ConnectionError);
}

TEST_F(WebClientTest, LoopbackGoesPastAProxy) {
    Testing::ScriptedServer proxy;
    setenv("all_proxy", proxy.Url().c_str(), 1);
    EXPECT_EQ(Exchange(To("/")).result, Success);
    // The environment belongs to the whole process, so it is restored for later tests.
    unsetenv("all_proxy");
    // The result alone would not tell which server answered; the count does.
    EXPECT_EQ(server.Received().size(), 1u);
}

}  // namespace
}  // namespace Engine
