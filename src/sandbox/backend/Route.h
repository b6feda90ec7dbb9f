#pragma once

#include "engine/core/Json.h"

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace httplib {
struct Request;
}

namespace Sandbox {

using Engine::Json;

/// The time in Unix seconds. Called from the server's threads.
using WallClock = std::function<std::int64_t()>;

enum class Status { BadRequest = 400, NotFound = 404, Conflict = 409, Unavailable = 503 };

/// Thrown by an endpoint to turn a request down.
struct Refusal : std::runtime_error {
    Refusal(Status status, const std::string& reason) : runtime_error(reason), status(status) {}

    Status status;
};

/// What an endpoint may ask of a request. Asking for something that is missing or malformed refuses the request.
class Request {
public:
    explicit Request(const httplib::Request& request) : request(request) {}

    std::string Header(const std::string& name) const;
    std::string Query(const std::string& name) const;
    /// A query value that is a whole number, zero or more.
    std::int32_t QueryCount(const std::string& name) const;
    /// What the route's n-th bracketed group matched, from 1.
    std::string PathGroup(std::size_t group) const;
    Json Body() const;

private:
    const httplib::Request& request;
};

/// The body of a successful answer.
struct Answer {
    Answer(const Json& json);
    static Answer Text(std::string text) { return {std::move(text), "text/plain"}; }

    std::string body;
    const char* contentType;

private:
    Answer(std::string body, const char* contentType) : body(std::move(body)), contentType(contentType) {}
};

enum class Method { Get, Post, Put };

/// One endpoint. The server runs one at a time; a JSON error that leaves one counts as a malformed request.
struct Route {
    Method method;
    std::string pathPattern;  // a regular expression for the whole path
    std::function<Answer(const Request&)> answer;
};

using Routes = std::vector<Route>;

/// Refuses the request as malformed unless the condition holds.
void Require(bool condition, const std::string& reason);

}  // namespace Sandbox
