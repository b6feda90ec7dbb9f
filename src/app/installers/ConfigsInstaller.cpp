#include "app/installers/BindConfig.h"
#include "engine/scene/Installer.h"

namespace Quarn::Pellando {

/// Binds the designers' configuration assets.
class ConfigsInstaller : public Engine::Installer {
public:
    void InstallBindings([[maybe_unused]] Engine::Container& container) override {}

    ENGINE_FIELDS(ConfigsInstaller, (Engine::Installer));
};

ENGINE_COMPONENT(ConfigsInstaller);

}  // namespace Quarn::Pellando
