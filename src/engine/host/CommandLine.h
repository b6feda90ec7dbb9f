#pragma once

#include <optional>

namespace CLI {
class App;
}

namespace Engine {

/// Reads a program's options. After --help or --version, which it prints, and after a mistake, which it explains
/// on standard error, it answers the code that the program ends with: 0, or 2 for a mistake.
std::optional<int> ParseCommandLine(CLI::App& parser, int argc, char** argv);

}  // namespace Engine
