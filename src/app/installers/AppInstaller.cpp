#include "engine/scene/Installer.h"

namespace Quarn::Pellando {

/// Binds the services that last the whole run.
class AppInstaller : public Engine::Installer {
public:
    void InstallBindings(Engine::Container&) override {}

    ENGINE_FIELDS(AppInstaller, (Engine::Installer));
};

ENGINE_COMPONENT(AppInstaller);

}  // namespace Quarn::Pellando
