#pragma once

#include "engine/host/Runtime.h"

#include <variant>

namespace Quarn::Pellando {

/// How one run of the game is set up. It is bound above the project scope.
struct GameOptions {
    Engine::RuntimeSettings runtime;

    /// Empty for the sandbox inside the process.
    std::string backendUrl = {};

    /// Empty for the shipped one.
    std::filesystem::path startProgressFile = {};
};

enum class Program { Game, Playtest };

/// The options, or the code to exit with once help, the version or a complaint has been printed.
std::variant<GameOptions, int> ParseCommandLine(Program program, int argc, char** argv);

}  // namespace Quarn::Pellando
