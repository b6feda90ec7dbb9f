/*
 * Works out the remaining coin ads from the placement's limit and the rewards counted so far. No
 * number is kept here: Start and each change of the soft currency read both sources again.
 */
#include "device/ads/AdsConfig.h"
#include "engine/canvas/Text.h"
#include "profile/counters/CurrencyProgressData.h"
#include "profile/local/AdsLocalData.h"

namespace Quarn::Pellando {

/// Shows how many more ads the player may watch for coins. A view pays coins, so it follows those.
class AvailableAdRewardView : public Engine::Component {
    void OnEnable() override {
        if (auto* coins = currencyProgressData->TryGetValue(CurrencyType::Soft)) {
            // RewardedPlacementToggler records a view before it pays, so the count is already up
            // to date when its coins arrive.
            KeepWhileEnabled(coins->AddListener(this, &AvailableAdRewardView::SetAvailableAdRewardCount));
        }
    }

    void Start() override { SetAvailableAdRewardCount(); }
    void SetAvailableAdRewardCount() { adRewardCountText->SetText(GetCount()); }

    std::string GetCount() {
        const RewardedPlacementConfig* config = adsConfig->TryGetPlacementConfig(AdPlacement::GetMoney);
        const int watched = adsLocalData->GetOrCreateData(AdPlacement::GetMoney).RewardCount();
        // A limit of 5 with 3 watched gives 2, and with 6 watched 0 instead of -1. A placement
        // without a config also gives 0.
        return std::to_string(config ? std::max(0, config->maxCount - watched) : 0);
    }

    Engine::Injected<AdsLocalData> adsLocalData;
    Engine::Injected<AdsConfig> adsConfig;
    Engine::Injected<CurrencyProgressData> currencyProgressData;
    Engine::Handle<Engine::Text> adRewardCountText;

    ENGINE_FIELDS(AvailableAdRewardView, (Engine::Component), adRewardCountText);
};

ENGINE_COMPONENT(AvailableAdRewardView);

}  // namespace Quarn::Pellando
