/*
 * Listens for the chest's reward set while enabled, and writes the sum of its coin parts and of
 * its energy parts into two texts.
 */
#include "engine/canvas/Text.h"
#include "engine/inject/SignalBus.h"
#include "foundation/economy/RewardData.h"
#include "foundation/signals/LocationSignals.h"

namespace Quarn::Pellando {

/// Shows how many coins and how much energy the chest holds. Either text may be left out.
class RewardValueTextSetter : public Engine::Component {
    void OnEnable() override { KeepWhileEnabled(signalBus->Subscribe(this, &RewardValueTextSetter::OnRewardsSet)); }

    void OnRewardsSet(const RewardsDataSet& signal) {
        Show(coins, *signal.rewardsData, &CurrencyRewardPart::currencyType, CurrencyType::Soft);
        Show(energy, *signal.rewardsData, &ResourceRewardPart::resourceType, ResourceType::ExtraEnergy);
    }

    // The cast yields null for parts of another class, so Part and field together select the kind
    // without asking for Type. Matching amounts add up: coin parts of 50 and 30 show 80, and a set
    // without a match shows 0.
    template <class Part, class Kind>
    static void Show(const Engine::Handle<Engine::Text>& text, const IRewardData& set, Kind Part::*field, Kind kind) {
        int total = 0;
        for (const auto& part : set.Rewards()) {
            const auto* match = dynamic_cast<const Part*>(part.get());
            total += match && match->*field == kind ? match->amount : 0;
        }
        // An unassigned text is skipped, which is what makes either one optional.
        if (text) {
            text->SetText(std::to_string(total));
        }
    }

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Handle<Engine::Text> coins;
    Engine::Handle<Engine::Text> energy;

    ENGINE_FIELDS(RewardValueTextSetter, (Engine::Component), coins, energy);
};

ENGINE_COMPONENT(RewardValueTextSetter);

}  // namespace Quarn::Pellando
