#pragma once

#include "engine/core/SaveFolder.h"

namespace Velto::Common {

/// The persistent data folder, as the libraries name it: injected, for the scope that makes a store says where it
/// writes.
using AppDataPath = Engine::SaveFolder;

}  // namespace Velto::Common
