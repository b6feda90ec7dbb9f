/*
 * Turns the exceptions with which CLI11 ends a parse into exit codes; no value means that the
 * program carries on.
 */
#include "engine/host/CommandLine.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace Engine {
namespace {

constexpr int UsageError = 2;

}  // namespace

std::optional<int> ParseCommandLine(CLI::App& parser, int argc, char** argv) {
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Success derives from ParseError, so it has to be caught first, or --help would end as a
        // usage error.
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{} (see --help).\n", error.what());
        return UsageError;
    }
    return std::nullopt;
}

}  // namespace Engine
