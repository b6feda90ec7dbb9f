/*
 * Loads the designers' assets and binds each under its own class, so that services can have them
 * injected. BindConfig builds the path from the class name and loads at once, which means the
 * assets are read while this installer runs, and Resources must already be resolvable. The
 * bindings do not depend on one another, so their order is free.
 */
#include "app/installers/BindConfig.h"
#include "engine/scene/Installer.h"
#include "foundation/scenes/SceneManagementConfig.h"
#include "level/boosters/BoosterButtonHintAnimation.h"
#include "level/boosters/BoostersLockConfig.h"
#include "level/boosters/GameHelpersShopConfig.h"
#include "level/combo/ComboConfig.h"
#include "level/input/SwipeConfig.h"
#include "level/timer/TimePurchaseConfig.h"
#include "meta/bank/BankConfig.h"
#include "meta/bank/GameHelpersIconsConfig.h"
#include "meta/economy/InAppBundleConfig.h"
#include "meta/offers/OfferSkins.h"
#include "profile/lives/LivesConfig.h"
#include "simulation/automerge/BoostersConfig.h"
#include "simulation/automerge/PreboostersConfig.h"
#include "simulation/automerge/StreakVictoryConfig.h"
#include "simulation/board/BoardConfig.h"
#include "simulation/drag/InputDragConfig.h"
#include "simulation/finalunit/LevelSettingsConfig.h"
#include "simulation/units/UnitBodyConfig.h"
#include "ui/views/IconsByCurrencyTypeConfig.h"
#include "velto/common/configs/AppConfig.h"
#include "velto/common/configs/SpriteConfig.h"

namespace Quarn::Pellando {

/// Binds the designers' configuration assets.
class ConfigsInstaller : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override {
        // The namespace is not part of the path: this loads Configs/AppConfig. Two configuration
        // classes with the same short name in different namespaces would therefore share one asset
        // path.
        BindConfig<Velto::Common::AppConfig>(container);
        BindConfig<Velto::Common::SpriteConfig>(container);

        BindConfig<BankConfig>(container);
        BindConfig<GameHelpersIconsConfig>(container);
        // InAppInstaller has this injected and takes from it the consumables it passes to the
        // store, so it must be bound in a scope which that installer can see.
        BindConfig<InAppBundleConfig>(container);
        BindConfig<OfferSkinConfig>(container);
        BindConfig<OffersButtonIconConfig>(container);

        BindConfig<SwipeConfig>(container);
        BindConfig<InputDragConfig>(container);
        BindConfig<BoostersConfig>(container);
        BindConfig<BoostersLockConfig>(container);
        // The path follows the class and not the header it comes from, so the asset is
        // Configs/BoosterHintConfig.
        BindConfig<BoosterHintConfig>(container);
        BindConfig<GameHelpersShopConfig>(container);
        BindConfig<TimePurchaseConfig>(container);
        BindConfig<PreboostersConfig>(container);
        BindConfig<ComboConfig>(container);
        BindConfig<LevelSettingsConfig>(container);
        BindConfig<StreakVictoryConfig>(container);
        BindConfig<BoardConfig>(container);
        BindConfig<UnitBodyConfig>(container);
        BindConfig<IconsByCurrencyTypeConfig>(container);
        BindConfig<LivesConfig>(container);
        BindConfig<SceneManagementConfig>(container);
    }

    ENGINE_FIELDS(ConfigsInstaller, (Engine::Installer));
};

ENGINE_COMPONENT(ConfigsInstaller);

}  // namespace Quarn::Pellando
