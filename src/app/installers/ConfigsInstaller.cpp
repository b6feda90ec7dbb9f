#include "app/installers/BindConfig.h"
#include "engine/scene/Installer.h"
#include "foundation/common/configs/AppConfig.h"
#include "foundation/common/configs/SpriteConfig.h"
#include "level/presentation/effects/VfxObject.h"

namespace Quarn::Pellando {

/// Binds the designers' configuration assets.
class ConfigsInstaller : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override {
        BindConfig<Velto::Common::AppConfig>(container);
        BindConfig<Velto::Common::SpriteConfig>(container);
        BindConfig<VfxConfig>(container);
    }

    ENGINE_FIELDS(ConfigsInstaller, (Engine::Installer));
};

ENGINE_COMPONENT(ConfigsInstaller);

}  // namespace Quarn::Pellando
