/*
 * Runs the HTTP resource against a scripted server and checks both what was sent and how each
 * answer settles its promise. A test queues answers, starts requests and turns frames, which bring
 * the answers in. The tag type stands for a library: services with the same tag share one request
 * layer and take turns, while another tag has a queue of its own. A failed request rejects its
 * promise first and is then reported through an event.
 */
#include "velto/http/HttpResource.h"

#include "engine/inject/Container.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/TestNetwork.h"

#include <gmock/gmock.h>

namespace Velto::ServerApi {
namespace {

using Engine::Promise;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// Each number makes a distinct tag type, which is all it takes to get a separate request layer.
template <int>
struct Library {
    static constexpr bool logsRequestsAtStart = false;
};

// Configures itself on construction, so the container can create it from an address alone. The
// base depends on the template argument, which is why its member is called through this; the using
// declaration opens the request method to the tests.
template <class Tag>
struct Service : QueuedHttpResource<Tag> {
    explicit Service(const std::string& url) : QueuedHttpResource<Tag>("default") { this->Configure({url, ""}); }
    using QueuedHttpResource<Tag>::HttpRequest;
};

using First = Library<1>;
using Second = Library<2>;

// Gives back the exception that a promise was rejected with, so that its fields can be checked. A
// resolved promise is an error of the test and throws, and exceptions of other types, such as JSON
// errors, pass through.
template <class T>
HttpException<First> FailureOf(const Promise<T>& promise) {
    try {
        promise.Value();
    } catch (const HttpException<First>& failure) {
        return failure;
    }
    throw std::logic_error("The promise was resolved");
}

class HttpResourceTest : public testing::Test, public Testing::TestNetwork {
protected:
    HttpResourceTest() {
        container.BindReference(web);
        // Services of one tag find the same layer in this container and so share its queue and its
        // offline switch.
        container.Bind<RequestLayer<First>>();
        container.Bind<RequestLayer<Second>>();
        resource = container.Create<HttpResource<First>>();
        resource->Configure({.url = server.Url(), .appKey = "app-secret"});
    }

    // Sends one request and turns one frame, so callers can read the promise right away. The
    // default type returns the answer as text.
    template <class T = std::string>
    Promise<T> Ask(APIRequest api = {}) {
        Promise<T> promise = resource->HttpRequest<T>(std::move(api));
        Frame();
        return promise;
    }

    template <class Tag = First>
    auto NewService() {
        return container.Create<Service<Tag>>(server.Url());
    }

    Testing::ScriptedServer::Request Last() { return server.Received().back(); }

    Testing::ScriptedServer server;
    Engine::Container container;
    // Declared last and so destroyed first, while the container and the server still exist.
    std::unique_ptr<HttpResource<First>> resource;
};

TEST_F(HttpResourceTest, MergesHeadersAndLeavesTheQueryUnescaped) {
    Ask({.path = "/p",
         .headers = {{Headers::APPKEY_HEADER, ""}, {"X-Bad", "a\r\nX-Smuggled: 1"}, {"X-Own", "1"}},
         .queryParams = {{"a", "e30+/="}, {"b", std::nullopt}, {"c", ""}}});

    auto sent = Last();
    // A parameter without a value is dropped, while an empty one stays as "c=".
    EXPECT_EQ(sent.method + " " + sent.target, "GET /p?a=e30+/=&c=");
    EXPECT_EQ(sent.headers[Headers::APPKEY_HEADER], "app-secret");
    EXPECT_EQ(sent.headers["X-Own"], "1");
    EXPECT_EQ(sent.headers["Content-Type"], "application/json");
    for (const char* absent : {Headers::PROFILE_HEADER, "X-Bad", "X-Smuggled", "Content-Length"}) {
        EXPECT_FALSE(sent.headers.contains(absent)) << absent;
    }
}

TEST_F(HttpResourceTest, AFormIsPostedWithoutTheQueryAndWrongContentIsRefused) {
    const APIRequest::Form form = {{"note", "hello"}};
    Ask({.path = "/f", .queryParams = {{"a", "1"}}, .contentType = ContentTypes::FORMDATA, .content = form});
    EXPECT_EQ(Last().method + " " + Last().target + " " + Last().body, "POST /f note=hello;");

    // The form and its content type go together; either one without the other is refused, and the
    // exception comes out of the call itself.
    EXPECT_THROW(Ask({.content = form}), std::invalid_argument);
    EXPECT_THROW(Ask({.contentType = ContentTypes::FORMDATA}), std::invalid_argument);
}

TEST_F(HttpResourceTest, KeepsTheFirstCookieOfEachSuccessfulAnswer) {
    // Each row gives a cookie header, the status it comes with and the cookies that the next
    // request sends.
    const struct {
        const char* setCookie;
        int status;
        const char* sentNext;
    } steps[] = {{"HttpOnly", 200, "own=1"},
                 {"sid=abc; Path=/; HttpOnly", 200, "sid=abc"},
                 {"Secure;  a=b=c ; Path=/", 200, "sid=abc;a=b=c"},
                 {"sid=refused", 404, "sid=abc;a=b=c"},
                 {"sid=def", 200, "sid=def;a=b=c"},
                 {"a=", 200, "sid=def"}};
    for (const auto& step : steps) {
        server.WillAnswer({.status = step.status, .headers = {{"Set-Cookie", step.setCookie}}});
        Ask();
        // Carries a cookie of its own, which goes out only while the jar is empty; from the second
        // row on, the jar's cookies replace it. In the third row Secure is skipped and the pair is
        // split at its first equals sign, giving a the value b=c. An empty value, as in the last
        // row, removes the cookie.
        Ask({.headers = {{"Cookie", "own=1"}}});
        EXPECT_EQ(Last().headers["Cookie"], step.sentNext) << step.setCookie;
    }
}

TEST_F(HttpResourceTest, SortsFailuresAndReportsEachAfterItsPromise) {
    std::vector<std::string> heard;
    Engine::Subscriptions subscriptions;
    subscriptions += resource->onHttpError.Subscribe([&] { heard.push_back("http"); });
    subscriptions += resource->onJsonError.Subscribe([&] { heard.push_back("json"); });
    subscriptions += resource->onNetworkError.Subscribe([&] { heard.push_back("network"); });
    const auto ask = [&] {
        // The body, the session header and the app key all contain the word secret, so a single
        // check below shows that none of the three reaches the text of the failure.
        const auto promise = resource->HttpRequest<int>({.method = HttpMethods::POST,
                                                         .headers = {{Headers::SESSION_HEADER, "session-secret"}},
                                                         .content = "secret"});
        promise.Catch([&] { heard.push_back("rejected"); });
        Frame();
        return promise;
    };

    server.WillAnswer({.body = "not found", .status = 404});
    EXPECT_THAT(FailureOf(ask()).ToString(),
                AllOf(HasSubstr("code=404 isNetworkError=False isHttpError=True message=not found"),
                      HasSubstr("X-Session-Id"), Not(HasSubstr("secret"))));
    // The text form is for the log, which must not take lines or terminal commands from a server.
    const std::string hostile = "gone\n12:00:00.000 error: forged\x1b[2J\xff";
    server.WillAnswer({.body = hostile, .status = 500});
    const HttpFailure failure = FailureOf(ask());
    // The field keeps the answer as it came; only the text form escapes the line break, the escape
    // character and the byte that is not valid UTF-8.
    EXPECT_EQ(failure.message, hostile);
    EXPECT_THAT(failure.ToString(), EndsWith(R"(message=gone\n12:00:00.000 error: forged\x1b[2J\xff)"));
    server.WillAnswer({.body = "<html>"});
    // The status is a success, so this counts as a JSON error and not as an HTTP one.
    EXPECT_THROW(ask().Value(), Engine::JsonError);
    online = false;
    EXPECT_THAT(FailureOf(ask()).ToString(), HasSubstr("code=0 isNetworkError=True isHttpError=False"));

    EXPECT_THAT(heard, ElementsAre("rejected", "http", "rejected", "http", "rejected", "json", "rejected", "network"));
}

TEST_F(HttpResourceTest, OnlyAnOptionalAnswerMayBeNull) {
    for (const char* body : {"null", ""}) {
        server.WillAnswer({body});
        EXPECT_THROW(Ask<std::int64_t>().Value(), Engine::JsonError);
        // The first request used up its answer, so the same body is queued again.
        server.WillAnswer({body});
        EXPECT_EQ(Ask<std::optional<int>>().Value(), std::nullopt);
    }
}

TEST_F(HttpResourceTest, ServicesOfOneLibraryTakeTurnsAndOutliveFailures) {
    const auto one = NewService();
    const auto other = NewService();
    server.WillAnswer({.headers = {{"Set-Cookie", "sid=1"}}});
    server.WillAnswer({.status = 500});
    // Queued only when the first request is done, by which time /2 and /3 are already waiting, so
    // it comes fourth.
    one->HttpRequest({.path = "/1"}).Done([&] { one->HttpRequest({.path = "/4"}); });
    other->HttpRequest({.path = "/2"});
    // Fails when it is built, so it never reaches the server, and the request after it still gets
    // its turn.
    const auto wrong = one->HttpRequest({.contentType = ContentTypes::FORMDATA});
    one->HttpRequest({.path = "/3"});

    for (std::size_t turn = 1; turn <= 4; ++turn) {
        loop.Run(Engine::Phase::Settle);
        // One more request at each turn and no more than that: the next one waits for the answer
        // to the one before, even when that answer is a failure.
        ASSERT_EQ(server.Received().size(), turn);
        EXPECT_EQ(Last().target, "/" + std::to_string(turn));
        EXPECT_EQ(Last().headers.contains("Cookie"), turn >= 3);  // built at its turn, from its own service's jar
        Frame();
    }
    EXPECT_THROW(wrong.Value(), std::invalid_argument);
}

TEST_F(HttpResourceTest, LibrariesShareNeitherQueueNorOfflineSwitch) {
    const auto first = NewService<First>();
    const auto second = NewService<Second>();
    const auto running = first->HttpRequest({});
    const auto waiting = first->HttpRequest({});
    // Switched on with one request under way and one still queued. The first keeps its answer, and
    // the second fails with code 9999.
    container.Resolve<RequestLayer<First>>().offlineMode = true;
    const auto beside = second->HttpRequest({});

    Frame();

    EXPECT_NO_THROW(running.Value());
    EXPECT_NO_THROW(beside.Value());
    EXPECT_EQ(FailureOf(waiting).code, 9999);
    // Fails without a frame being turned, as nothing is sent.
    EXPECT_TRUE(FailureOf(first->HttpRequest({})).isNetworkError);
}

TEST_F(HttpResourceTest, AServiceThatDiesWithRequestsPendingFreesTheQueue) {
    auto doomed = NewService();
    const auto survivor = NewService();
    doomed->HttpRequest({});
    doomed->HttpRequest({});
    const auto last = survivor->HttpRequest({});
    // One of its requests is under way and the other is queued. Both must give up their places, or
    // the survivor's request would never be sent.
    doomed.reset();
    Frame();
    Frame();
    EXPECT_NO_THROW(last.Value());
}

}  // namespace
}  // namespace Velto::ServerApi
