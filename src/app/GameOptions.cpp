/*
 * Turns the command line into a GameOptions, or into an exit code when the run should end at once.
 * ParseCommandLine registers options whose callbacks write into one local GameOptions, and two
 * small text parsers check the size and the backend URL. Nothing is read until the parser is
 * handed to the engine, so each option has to be registered before that call.
 */
#include "app/GameOptions.h"

#include "app/Version.h"
#include "engine/core/Log.h"
#include "engine/core/SaveFolder.h"
#include "engine/host/CommandLine.h"

#include <CLI/CLI.hpp>

namespace Quarn::Pellando {
namespace {

constexpr int SmallestSide = 100;
constexpr int LargestSide = 8192;

// Accepts two numbers joined by an x and nothing after them: 540x960 makes two conversions and
// passes, while 540x960p also fills rest, makes three and is refused. At most five characters are
// read per side, so neither can overflow an int; 540x100000 leaves a 0 for rest and is refused
// too.
Engine::IVec2 ParseSize(const std::string& text) {
    Engine::IVec2 size{};
    char rest = 0;
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) != 2 ||
        std::min(size.x, size.y) < SmallestSide || std::max(size.x, size.y) > LargestSide) {
        throw CLI::ValidationError(
            fmt::format("--size takes WxH, such as 540x960, with sides from {} to {}", SmallestSide, LargestSide));
    }
    return size;
}

// Cuts all trailing slashes, because BackendInstaller appends /geo/v1 straight to the result and a
// slash kept here would be doubled.
std::string ParseBackendUrl(const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        throw CLI::ValidationError("--backend takes an http or https URL");
    }
    return url.substr(0, url.find_last_not_of('/') + 1);
}

void AddPlaytestOptions(CLI::App& parser, GameOptions& options) {
    parser.add_option("--seed", options.runtime.seed, "Seed of all chance");
    parser.add_option_function<std::uint32_t>(
        "--now", [&](std::uint32_t seconds) { options.runtime.simulatedStart = Engine::FromUnixSeconds(seconds); },
        "Where the clock starts, in Unix seconds");
    parser
        .add_option("--start-progress", options.startProgressFile,
                    "A new player's progress, in place of the shipped one")
        ->check(CLI::ExistingFile);
}

}  // namespace

std::variant<GameOptions, int> ParseCommandLine(Program program, int argc, char** argv) {
    // Declared before the parser, whose callbacks hold references to it.
    GameOptions options{{.saveFolder = Engine::SaveFolder::DefaultFor("pellando"), .version = GameVersion()}};

    CLI::App parser(program == Program::Game ? "Pellando: drag twin toys together before the timer ends."
                                             : "Pellando, headless, driven from standard input.");
    parser.set_version_flag("--version", "Pellando " + GameVersion());
    parser.add_option("--save-dir", options.runtime.saveFolder, "Where progress is kept")->type_name("DIR");
    parser
        .add_option_function<std::string>(
            "--backend", [&](const std::string& url) { options.backendUrl = ParseBackendUrl(url); },
            "Use this backend in place of the built-in sandbox")
        ->type_name("URL");
    parser.add_flag("--offline", options.runtime.offline, "Play as if there were no network");
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.runtime.screenSize = ParseSize(text); },
            "Screen size; default 540x960")
        ->type_name("WxH");
    parser.add_flag("--dev", options.runtime.developerKeys, "Switch the developer keys on");
    parser.add_flag_callback(
        "--verbose", [] { Engine::Log::SetVerbose(true); }, "Log more than warnings and errors");
    if (program == Program::Playtest) {
        AddPlaytestOptions(parser, options);
    }

    // A code of 0 ends the run here as well: the test is whether there is a code, not what it is.
    if (const auto exitCode = Engine::ParseCommandLine(parser, argc, argv)) {
        return *exitCode;
    }
    return options;
}

}  // namespace Quarn::Pellando
