#include "sandbox/backend/Route.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <charconv>

namespace Sandbox {

std::string Request::Header(const std::string& name) const {
    std::string value = request.get_header_value(name);
    Require(!value.empty(), "missing header " + name);
    return value;
}

std::string Request::Query(const std::string& name) const {
    Require(request.has_param(name), "missing query value " + name);
    return request.get_param_value(name);
}

std::int32_t Request::QueryCount(const std::string& name) const {
    const std::string text = Query(name);
    const char* last = text.data() + text.size();
    std::int32_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), last, count);
    Require(error == std::errc() && end == last && count >= 0, name + " must be a whole number, zero or more");
    return count;
}

std::string Request::PathGroup(std::size_t group) const {
    return request.matches.str(group);
}

Json Request::Body() const {
    return std::move(*Engine::ParseJson(request.body, "The body"));
}

Answer::Answer(const Json& json) : Answer(json.dump(), "application/json") {}

void Require(bool condition, const std::string& reason) {
    if (!condition) {
        throw Refusal(Status::BadRequest, reason);
    }
}

}  // namespace Sandbox
