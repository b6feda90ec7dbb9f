#pragma once

#include "engine/core/Promise.h"

#include <stdexcept>
#include <string>

namespace Velto::ServerApi {

/// A failed request of any library. `what()` is the whole of `ToString()`, with `message` escaped for the log.
class HttpFailure : public std::runtime_error {
public:
    HttpFailure(std::string url, int code, bool isNetworkError, bool isHttpError, std::string message);

    std::string ToString() const { return what(); }

    const int code;             // the HTTP status; 0 when no answer came
    const bool isHttpError;     // the server answered with an error status; `message` is its body
    const bool isNetworkError;  // no usable answer came
    const std::string url;      // the request's text form
    const std::string message;
};

/// A failed request of the library that `Tag` stands for.
template <class Tag>
class HttpException : public HttpFailure {
public:
    using HttpFailure::HttpFailure;
    explicit HttpException(const HttpFailure& failure) : HttpFailure(failure) {}
};

/// Whether a rejection says that the server was out of reach. Name an `HttpException` to ask about one library.
template <class Exception = HttpFailure>
bool IsNetworkError(const std::exception_ptr& error) {
    const auto* failure = Engine::ExceptionAs<Exception>(error);
    return failure && failure->isNetworkError;
}

}  // namespace Velto::ServerApi
