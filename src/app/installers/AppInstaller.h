#pragma once

#include "engine/scene/Installer.h"
#include "velto/common/documents/Profile.h"

#include <string>

namespace Quarn::Pellando {

/// Binds the services that last the whole run. Its groups of bindings are each in a file of their own: they make
/// most of the project scope's factories, and one file for all of them would be the slowest of the build to compile.
class AppInstaller : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override;

private:
    /// The components of the services template, each under its own class.
    void InstallServices(Engine::Container& container);
    /// The profile and each of its documents, under their names in the save folder.
    void LoadProfile(Engine::Container& container);

    /// Updaters, time, chance, loading, scene switching.
    static void BindFoundation(Engine::Container& container);
    /// Settings applied to the device, vibration.
    static void BindDeviceSettings(Engine::Container& container);
    /// What the board's units are made from, and the particles of a level.
    static void BindBoard(Engine::Container& container);
    /// The world of the board, which steps its systems every frame.
    static void BindEcsDependencies(Engine::Container& container);
    /// Pausing, the timer, results, boosters and the combo.
    static void BindLevelPlay(Engine::Container& container);

    Engine::Handle<Engine::Object> services;  // the project's copy of the services template
    std::string scrambleKey{Velto::Common::Profile::DefaultScrambleKey};

    ENGINE_FIELDS(AppInstaller, (Engine::Installer), services, scrambleKey);
};

}  // namespace Quarn::Pellando
