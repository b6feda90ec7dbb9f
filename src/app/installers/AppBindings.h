#pragma once

#include <string>

namespace Engine {
class Container;
}

// The bindings of the services that last the whole run, each group in a file of its own: they make most of the
// project scope's factories, and one file for all of them would be the slowest of the build to compile.

namespace Quarn::Pellando::AppBindings {

/// Updaters, time, chance, loading, scene switching.
void BindFoundation(Engine::Container& container);
/// Settings applied to the device, vibration.
void BindDeviceSettings(Engine::Container& container);
/// The world of the board and what its units are made from, and the particles of a level.
void BindBoard(Engine::Container& container);
/// Pausing, the timer, results, boosters and the combo.
void BindLevelPlay(Engine::Container& container);
/// The profile and each of its documents, under their names in the save folder.
void BindProfile(Engine::Container& container, const std::string& scrambleKey);

}  // namespace Quarn::Pellando::AppBindings
