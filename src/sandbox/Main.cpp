/*
 * Starts the sandbox backend, prints its URL and sleeps until a stop signal arrives. The backend
 * is a local of main, so returning destroys it; a standard exception ends in a message on stderr
 * and a failing exit code.
 */
#include "engine/core/Clock.h"
#include "engine/host/CommandLine.h"
#include "sandbox/backend/Backend.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>

namespace {

/// Blocks the signals that ask for an end, here and in every thread started later, so that they can be waited for.
sigset_t HoldBackStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

}  // namespace

int main(int argc, char** argv) try {
    std::uint16_t port = Sandbox::LoopbackServer::AnyFreePort;
    std::filesystem::path dataFolder;
    CLI::App parser("Pellando's sandbox backend, for this machine only. Prints its URL and serves until stopped.");
    parser.add_option("--port", port, "Default: any free one")->type_name("N");
    parser.add_option("--data", dataFolder, "Where profiles are kept; remote configs are read from DIR/configs")
        ->type_name("DIR")
        ->required();
    if (const auto exitCode = Engine::ParseCommandLine(parser, argc, argv)) {
        return *exitCode;
    }

    // Has to come before the backend: threads inherit the signal mask of their creator, and one
    // with SIGTERM unblocked could let it end the process at once.
    const sigset_t stopSignals = HoldBackStopSignals();
    // Declared before the backend, whose callback refers to it, and so destroyed after it.
    const Engine::Clock clock;
    const Sandbox::Backend backend(
        dataFolder, [&clock] { return Engine::ToUnixSeconds(clock.UtcNow()); }, port);
    fmt::print("{}\n", backend.Url());
    // Output to a pipe is buffered, so without this a reader could wait for the URL in vain.
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
