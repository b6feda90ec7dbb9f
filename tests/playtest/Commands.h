#pragma once

#include <iosfwd>

namespace Quarn::Pellando {

class Driver;

/// Answers each line of input with one line of JSON, until `quit` or the end of the input.
void ServeCommands(Driver& driver, std::istream& input, std::ostream& output);

}  // namespace Quarn::Pellando
