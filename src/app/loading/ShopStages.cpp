/*
 * Two stages that place the shop's long-lived objects in the project's scope, where later scenes
 * can reach them. The first initialises the purchasing system with the product lists, then adds
 * the state observer, the purchase applier and the factories for two bank items. The second
 * creates the offer shower through its factory and binds the result. Neither waits for anything:
 * both do their work in one go and return an empty routine.
 */
#include "engine/scene/Scenes.h"
#include "meta/bank/BankEntries.h"
#include "meta/economy/fulfilment/IapSystemStateObserver.h"
#include "meta/offers/OfferShower.h"
#include "velto/common/loading/LoadingStage.h"

namespace Quarn::Pellando {

/// Connects to the store, which then delivers whatever an earlier run left unconfirmed.
class InAppLoadingStage : public Velto::Common::LoadingStage {
public:
    Engine::Routine Load() override {
        // The system can already be initialised when this stage runs; then it keeps the products
        // it was given, and only the bindings below are made.
        if (!system->IsInitialized()) {
            system->Initialize(config->GetAllConsumables(), config->GetAllNonConsumables());
        }
        Engine::Container& project = scenes->Project().Scope();
        project.BindInstance<IapSystemStateObserver>(project.Create<IapSystemStateObserver>());
        purchaseApplier.Instantiate(project);
        // Only the factories are bound here, each with its template; the bank items themselves are
        // made when somebody asks the factory for one.
        project.Bind<BankAdItem::Factory>(bankAdItemPrefab);
        project.Bind<BankNoAdsItem::Factory>(bankNoAdsItemPrefab);
        return {};
    }

private:
    Engine::Injected<Velto::Purchasing::IIapSystem> system;
    Engine::Injected<InAppBundleConfig> config;
    Engine::Injected<Engine::Scenes> scenes;
    Engine::Template purchaseApplier;
    Engine::Template bankAdItemPrefab;
    Engine::Template bankNoAdsItemPrefab;

    ENGINE_FIELDS(InAppLoadingStage, (), purchaseApplier, bankAdItemPrefab, bankNoAdsItemPrefab);
};

ENGINE_REGISTER(Velto::Common::LoadingStage, InAppLoadingStage);

/// Makes the offer shower, now that the player's progress is there.
class OffersLoadingStage : public Velto::Common::LoadingStage {
public:
    Engine::Routine Load() override {
        // The instance goes into the project's scope rather than that of the loading scene, so it
        // is still there after the scene changes.
        scenes->Project().Scope().BindInstance<OfferShower>(offerShowerFactory->Create());
        return {};
    }

private:
    Engine::Injected<OfferShower::Factory> offerShowerFactory;
    Engine::Injected<Engine::Scenes> scenes;

    ENGINE_FIELDS(OffersLoadingStage, ());
};

ENGINE_REGISTER(Velto::Common::LoadingStage, OffersLoadingStage);

}  // namespace Quarn::Pellando
