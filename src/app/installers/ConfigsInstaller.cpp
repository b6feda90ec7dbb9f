#include "app/installers/BindConfig.h"
#include "engine/scene/Installer.h"
#include "foundation/common/configs/AppConfig.h"
#include "foundation/common/configs/SpriteConfig.h"

namespace Quarn::Pellando {

/// Binds the designers' configuration assets.
class ConfigsInstaller : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override {
        BindConfig<Velto::Common::AppConfig>(container);
        BindConfig<Velto::Common::SpriteConfig>(container);
    }

    ENGINE_FIELDS(ConfigsInstaller, (Engine::Installer));
};

ENGINE_COMPONENT(ConfigsInstaller);

}  // namespace Quarn::Pellando
