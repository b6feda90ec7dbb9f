#include "engine/core/Files.h"
#include "tests/playtest/Commands.h"
#include "tests/playtest/Driver.h"

#include <csignal>
#include <iostream>
#include <optional>

int main(int argc, char** argv) try {
    using namespace Quarn::Pellando;

    const auto parsed = ParseCommandLine(Program::Playtest, argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) {
        return *exitCode;
    }

    // scripts/kills sets it, to die in the middle of a save: at the N-th system call that writes a file.
    std::optional<Engine::Files::FaultInjection> killAtWrite;
    if (const char* count = std::getenv("PELLANDO_KILL_AT_WRITE")) {
        killAtWrite.emplace([left = std::stol(count)]() mutable {
            if (--left == 0) {
                std::raise(SIGKILL);
            }
            return false;
        });
    }

    Driver driver(std::get<GameOptions>(parsed));
    ServeCommands(driver, std::cin, std::cout);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
