/*
 * Serves HTTP from a background thread: a request passes through one handler to Take, which
 * records it and picks the reply. The mutex guards the record and the answers, which the test's
 * thread and the server's threads share.
 */
#include "tests/support/ScriptedServer.h"

#include <httplib.h>

namespace Testing {

ScriptedServer::ScriptedServer() : server(std::make_unique<httplib::Server>()) {
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        std::string body = request.body;
        for (const auto& [name, section] : request.files) {
            body += name + "=" + section.content + ";";
        }
        const Answer answer =
            Take({request.method, request.target, {request.headers.begin(), request.headers.end()}, body});
        response.status = answer.status;
        response.body = answer.body;
        response.headers.insert(answer.headers.begin(), answer.headers.end());
    };
    server->Get(".*", handle).Post(".*", handle).Put(".*", handle);
    server->set_tcp_nodelay(true).set_keep_alive_max_count(1);
    url = "http://127.0.0.1:" + std::to_string(server->bind_to_any_port("127.0.0.1"));
    listener = std::jthread([this] { server->listen_after_bind(); });
    // Returns only once the listener runs, so that a test can send at once and the destructor's
    // stop finds a running server.
    while (!server->is_running()) {
        std::this_thread::yield();
    }
}

ScriptedServer::~ScriptedServer() {
    // Handlers held by a hanging answer must wake first, or the listener could not finish and its
    // join would block.
    ending.request_stop();
    server->stop();
}

void ScriptedServer::WillAnswer(Answer answer) {
    const std::scoped_lock lock(mutex);
    answers.push_back(std::move(answer));
}

void ScriptedServer::UsuallyAnswers(Answer answer) {
    const std::scoped_lock lock(mutex);
    usualAnswer = std::move(answer);
}

std::vector<ScriptedServer::Request> ScriptedServer::Received() {
    const std::scoped_lock lock(mutex);
    return received;
}

ScriptedServer::Answer ScriptedServer::Take(Request request) {
    std::unique_lock lock(mutex);
    received.push_back(std::move(request));
    Answer answer = usualAnswer;
    if (!answers.empty()) {
        answer = std::move(answers.front());
        answers.pop_front();
    }
    // Passes straight through unless the answer hangs; then only the stop request ends the wait,
    // with the mutex released meanwhile.
    never.wait(lock, ending.get_token(), [&] { return !answer.hangs; });
    return answer;
}

}  // namespace Testing
