/*
 * Sets up clip playback behind interfaces: callers depend on IAudioPlayer, ISoundsDb and the two
 * provider interfaces, and the concrete classes are named only here.
 */
#include "app/installers/BindConfig.h"
#include "engine/scene/Installer.h"
#include "velto/audio/AudioAssets.h"
#include "velto/audio/AudioPlayer.h"
#include "velto/audio/AudioSourceProvider.h"

namespace Quarn::Pellando {

/// Binds the pooled clip player.
class AudioInstaller : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override {
        using namespace Velto::Audio;
        // The asset is found by its concrete class name, Configs/SoundsScriptableDb, though it is
        // offered as ISoundsDb.
        BindConfig<SoundsScriptableDb>(container).As<ISoundsDb>();
        container.Bind<AudioPlayer>().As<IAudioPlayer>();
        container.Bind<AudioSourceProvider>().As<IAudioSourceProvider>();
        // Keeps its own type, with no interface in front.
        BindConfig<AudioMixerRouting>(container);
        container.Bind<AudioMixerGroupProvider>().As<IAudioMixerGroupProvider>();
    }

    ENGINE_FIELDS(AudioInstaller, (Engine::Installer));
};

ENGINE_COMPONENT(AudioInstaller);

}  // namespace Quarn::Pellando
