#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

/// One part of a multipart form. A section with a file name is sent as a file.
struct FormSection {
    std::string name;
    std::string data;
    std::string fileName = {};
    std::string contentType = {};
};

/// An HTTP request as it goes on the wire.
class WebRequest {
public:
    std::string method = "GET";
    std::string url;
    std::string body;
    std::optional<std::vector<FormSection>> form;  // sent as a multipart POST, in place of method and body
    std::chrono::milliseconds timeout{30'000};     // for the whole exchange, redirects included
    int redirectLimit = 0;

    /// Adds the header or replaces its value. Throws std::invalid_argument for one that could smuggle in another.
    void SetHeader(std::string_view name, std::string_view value);
    const HeaderList& Headers() const { return headers; }

private:
    HeaderList headers;
};

/// How a request ended.
struct WebResponse {
    enum class Result {
        Success,
        ConnectionError,  // no usable answer; `error` says why
        HttpError,        // an answer with a status of 400 or above
    };

    Result result = Result::ConnectionError;
    int status = 0;
    std::string error;
    std::string body;
    HeaderList headers;  // of the last answer, when there were redirects

    const std::string* FindHeader(std::string_view name) const;
};

/// Header names ignore case.
bool IsSameHeader(std::string_view left, std::string_view right);

/// Percent-encodes the text so that it stays one segment of a path, whatever it holds.
std::string EscapePathSegment(std::string_view text);

/// Percent-encodes only what cannot stand in an address at all: spaces, control characters and non-ASCII bytes.
std::string EscapeUnprintable(std::string_view url);

}  // namespace Engine
