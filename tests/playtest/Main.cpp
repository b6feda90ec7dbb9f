/*
 * Starts a playtest from the command line, then serves commands from standard input with answers
 * on standard output, while an exception that escapes goes to standard error and becomes a failing
 * exit code.
 */
#include "engine/host/Allocator.h"
#include "tests/playtest/Commands.h"
#include "tests/playtest/Driver.h"

#include <iostream>

// The handler belongs to the whole function body, so the driver is already destroyed when the
// error is printed.
int main(int argc, char** argv) try {
    using namespace Quarn::Pellando;
    Engine::TuneAllocator();

    const auto parsed = ParseCommandLine(Program::Playtest, argc, argv);
    // An int in the result means that parsing has settled the outcome, so no driver is built;
    // otherwise it holds the options.
    if (const int* exitCode = std::get_if<int>(&parsed)) {
        return *exitCode;
    }
    Driver driver(std::get<GameOptions>(parsed));
    ServeCommands(driver, std::cin, std::cout);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
