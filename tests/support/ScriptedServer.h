#pragma once

#include "engine/net/WebRequest.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace httplib {
class Server;
}

namespace Testing {

/// A real HTTP server on loopback that notes what it is sent and answers what the test lined up.
class ScriptedServer {
public:
    struct Request {
        std::string method;
        std::string target;  // path and query as they came
        std::map<std::string, std::string> headers;
        std::string body;  // of a form: "name=data;" for each section
    };

    struct Answer {
        std::string body = {};
        int status = 200;
        Engine::HeaderList headers = {};
        bool hangs = false;  // until the server ends
    };

    ScriptedServer();
    ~ScriptedServer();

    const std::string& Url() const { return url; }

    /// Lines up the answer to one request. With none left, a request gets the usual one, at first an empty 200.
    void WillAnswer(Answer answer);
    void UsuallyAnswers(Answer answer);
    std::vector<Request> Received();

private:
    Answer Take(Request request);

    std::mutex mutex;
    std::condition_variable_any never;
    std::deque<Answer> answers;
    Answer usualAnswer;
    std::vector<Request> received;
    std::string url;
    std::unique_ptr<httplib::Server> server;
    std::stop_source ending;
    std::jthread listener;
};

}  // namespace Testing
