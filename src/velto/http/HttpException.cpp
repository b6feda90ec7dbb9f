/*
 * Builds the text and the fields that describe a failed request.
 */
#include "velto/http/HttpException.h"

#include "engine/core/Log.h"

#include <fmt/core.h>

namespace Velto::ServerApi {
namespace {

std::string_view Text(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace

// The base class is initialised before the members, so the text is formatted before url and
// message are moved away.
HttpFailure::HttpFailure(std::string url, int code, bool isNetworkError, bool isHttpError, std::string message)
    : runtime_error(fmt::format("url={0} code={1} isNetworkError={2} isHttpError={3} message={4}", url, code,
                                Text(isNetworkError), Text(isHttpError), Engine::Log::Escape(message))),
      code(code), isHttpError(isHttpError), isNetworkError(isNetworkError), url(std::move(url)),
      message(std::move(message)) {}

}  // namespace Velto::ServerApi
