/*
 * Declares the version text that the command line shows and the backend configuration receives.
 */
#pragma once

#include <string>

namespace Quarn::Pellando {

std::string GameVersion();

}  // namespace Quarn::Pellando
