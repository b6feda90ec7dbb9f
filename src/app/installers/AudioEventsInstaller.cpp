/*
 * Registers what turns game signals into sound: the players, the handlers and the tables they
 * consult. Players come in two kinds, transient ones and ones shared under an id, and a handler
 * picks by the type or the id it asks for. The four tables are loaded as assets while the
 * installer runs.
 */
#include "app/installers/BindConfig.h"
#include "device/sound/effects/InterfaceSoundHandlers.h"
#include "device/sound/effects/LevelSoundHandlers.h"
#include "device/sound/loops/GameStateInfo.h"
#include "device/sound/loops/LoopHandlers.h"
#include "device/sound/players/SoundConfigs.h"
#include "engine/scene/Installer.h"

namespace Quarn::Pellando {

/// Binds the sound players, their tables, and the handlers that turn signals into sounds.
class AudioEventsInstaller : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override {
        container.Bind<SimpleSoundPlayer>().Transient();
        // Transient, unlike the players bound in the loop below, so those who ask for "Multiple"
        // do not share one player.
        container.BindWithId<ExtendedSoundPlayer>("Multiple").Transient();
        // One shared player for each id. The ids are plain strings, so one changed here must be
        // changed wherever a player is asked for by it.
        for (const char* id : {"LocationSounds", "GameplayAmbient", "Music"}) {
            container.BindWithId<ExtendedSoundPlayer>(id);
        }

        container.Bind<PreboostersSoundEventsHandler>();
        container.Bind<BoostersSoundEventsHandler>();
        container.Bind<MergeSoundEventsHandler>();
        container.Bind<JingleEventsHandler>();
        container.Bind<AnnounceSoundEventsHandler>();
        container.Bind<LocationItemSoundEventsHandler>();
        container.Bind<GameplaySoundHandler>();
        container.Bind<WindowsSoundEventsHandler>();
        container.Bind<ButtonClickSound>();
        container.Bind<MusicToggleEventsHandler>();
        container.Bind<AudioSFXToggleEventsHandler>();
        container.Bind<MetaAmbientSoundEventsHandler>();
        container.Bind<GameStateInfo>();

        // The asset path comes from the class name, here Configs/LocationTypeSoundConfig, so
        // renaming the class means renaming the asset.
        BindConfig<LocationTypeSoundConfig>(container);
        BindConfig<SoundTableConfig>(container);
        BindConfig<LocationSoundTriggerConfig>(container);
        BindConfig<CommonSoundTriggerConfig>(container);
    }

    ENGINE_FIELDS(AudioEventsInstaller, (Engine::Installer));
};

ENGINE_COMPONENT(AudioEventsInstaller);

}  // namespace Quarn::Pellando
