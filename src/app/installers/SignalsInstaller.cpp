/*
 * Creates one signal bus, binds it and tells it which signal types exist and which of them must
 * have a subscriber. Classes that take the bus from the container then send and receive through
 * the same object, without knowing each other. The bus has to be bound before
 * TutorialGameplayInstaller runs, because that installer resolves it while installing and declares
 * one more signal on it. A signal that belongs to a single scene can be added in that way, from
 * the scene's own installer, instead of being listed here.
 */
#include "engine/inject/SignalBus.h"
#include "engine/scene/Installer.h"
#include "foundation/connection/ConnectionSignals.h"
#include "foundation/signals/AnalyticsSignals.h"
#include "foundation/signals/ApplicationSignals.h"
#include "foundation/signals/BoosterSignals.h"
#include "foundation/signals/EconomySignals.h"
#include "foundation/signals/LevelSignals.h"
#include "foundation/signals/LocationSignals.h"
#include "foundation/signals/SettingsSignals.h"
#include "foundation/signals/SimulationSignals.h"
#include "foundation/signals/TutorialSignals.h"
#include "foundation/signals/WindowSignals.h"
#include "meta/economy/fulfilment/PurchaseSignals.h"
#include "meta/locations/LocationItemSignals.h"
#include "simulation/levels/LevelLoadSignal.h"
#include "ui/windows/locations/BuildLocationItemSignal.h"

namespace Quarn::Pellando {

/// Installs the project's signal bus and declares every signal of the game.
class SignalsInstaller : public Engine::Installer {
public:
    // The calls to Declare after the first differ only in their lists of types and leave the
    // subscriber policy at its default. A new signal needs its header included and its type added
    // to one group; each type stands in one group only. Take care with names that nearly match,
    // for they are separate types: CompleteTutorialStepSignal and TutorialStepCompleteSignal, or
    // BuildLocationItemSignal and LocationItemBuildSignal. LevelSaveResultSignal requires a
    // subscriber, while the LevelCompleteSignal and LevelFailSignal nested in it are declared
    // apart, in the level group, without that demand.
    void InstallBindings(Engine::Container& container) override {
        // The bus is held by a shared pointer because it has to outlive this method: the local
        // pointer ends with the installation, while the container goes on handing out the bus.
        const auto bus = std::make_shared<Engine::SignalBus>();
        // The container and the local pointer refer to the same bus, so the declarations that
        // follow reach it although it is already bound.
        container.BindInstance(bus);

        // The game would be stuck if one of these went unheard.
        bus->Declare<GoToTheNextLevelSignal, GoToMetaSignal, LevelSaveResultSignal>(
            Engine::SignalBus::Subscriber::Required);

        // Level
        bus->Declare<PreStartGameSignal, PlayButtonSignal, LevelLoadSignal, LevelSpawnBeginSignal, LevelSpawnEndSignal,
                     PlayingStartSignal, PauseGameSignal, ResumeGameSignal, PauseWhenPlayingSignal, TapSignal,
                     InputSwipeSignal, UserActionSignal, OnComboChangeSignal, ShowComboStreakTextSignal,
                     FiveSecondLeftSignal, TimeIsUp, AddExtraTimeSignal, LevelSaveResultSignal::LevelCompleteSignal,
                     LevelSaveResultSignal::LevelFailSignal, LevelEndResultSignal, LevelCompleteAnnounceSignal,
                     UserTryRestartSignal, LevelRestartSignal, LevelManualRestartSignal>();

        // Simulation
        bus->Declare<BoardSizeSignal, PlayAreaChangedSignal, UnitSpawnSignal, UnitsRandomSpawnSignal,
                     UnitEntityInstantiateSignal, UnitsFirstTouchGroundSignal, SingleUnitFirstTouchGroundSignal,
                     UnitSelectionSetSignal, UnitDragStartSignal, UnitDragEndSignal, UnitsMergeSignal,
                     AutoMergeShakerSignal, AutoMergePreboosterSignal, AutoMergeBoosterSignal, HintUsedSignal,
                     OnHintCleanUpSignal, FinalUnitStartMoveSignal, FinalUnitDestroySignal,
                     FinalUnitStartMoveSoundSignal>();

        // Booster
        bus->Declare<TryActivateBoosterSignal, BoosterActivatedSignal, IncreaseBoostersSignal, ChoosingPreboosterSignal,
                     PreboostersStartApplyingSignal, PreboosterActivatedSignal,
                     PreboosterAnimationReadyToActivateSignal, PreboosterAnimationFinishedSignal,
                     PreboosterAppliedSignal, AllPreboostersAppliedSignal, AfterPreboostersApplyingSignal,
                     StreakVictoryStartMergeSignal, StreakVictoryCompleteSignal>();

        // Tutorial
        bus->Declare<NeedTutorialSignal, CompleteTutorialSignal, CompleteTutorialStepSignal,
                     TutorialStepCompleteSignal>();

        // Window
        bus->Declare<OnWindowShowSignal, WindowOpenedSignal, WindowClosedSignal, CloseTaskWindowSignal,
                     CloseMainMenuWindowSignal, LeaderboardListChangeSignal, OnRewardWindowInitSignal, ConfettiSignal,
                     RewardExplosionSignal, RewardShineSignal>();

        // Location
        bus->Declare<OnLocationCreateSignal, LocationItemShowSignal, LocationItemBecameAvailableSignal, LockItemSignal,
                     UnlockItemSignal, UnlockItemStartSignal, NotEnoughStarsToCompleteTaskSignal,
                     BuildLocationItemSignal, LocationItemBuildSignal, OnLocationItemBuiltSignal,
                     LocationCompletedSignal, ShowLocationCompleteRewardsSignal, RewardsDataSet, RewardsReceivedSignal,
                     BuildAllLocationItemsSignal, FinishRebuildingLocationItemsSignal, LoadNextLocationSignal,
                     NewLocationAvailableSignal>();

        // Economy
        bus->Declare<CurrencyActivitySignal, GameHelperBuySignal, ReceiveLivesSignal, RecoveringLifeSignal,
                     ApplyPurchaseSignal, PurchasePackSignal, PurchaseOffersSignal, PurchaseCoinsSignal,
                     PurchasedBundlesAppliedSignal, OfferDataChangeSignal, OfferEventReporterSignal>();

        // Settings
        bus->Declare<UserPreferenceSignal, SetAudioStateSignal, UserConsentReceivedSignal, AppleSyncChangedSignal,
                     AppleSyncChangeButtonClickedSignal>();

        // Application
        bus->Declare<ApplicationFocusSignal, ApplicationPauseSignal, AppSoftLockedSignal, ApplicationQuitSignal,
                     FpsSignal>();

        // Analytics
        bus->Declare<DeepLinkSignal, WindowTimeSpentSignal>();

        // Connection
        bus->Declare<InternetConnectionSignal, ConnectionRestoredSignal>();
    }

    ENGINE_FIELDS(SignalsInstaller, (Engine::Installer));
};

ENGINE_COMPONENT(SignalsInstaller);

}  // namespace Quarn::Pellando
