#pragma once

#include "engine/inject/Injected.h"
#include "meta/rewards/GameRewardsToAnimateAtMenu.h"
#include "profile/counters/ValueAdapters.h"

namespace Quarn::Pellando {

/// Holds the queued coins and stars back from the numbers on the screen, so that a fly-in can count them up.
class ValuesToAnimateChanger {
public:
    /// Replaces whatever was held back before.
    void TemporarilyDecreaseForAnimation(const GameRewardsToAnimateAtMenu& rewards) {
        CatchUp();
        coinDecreaser->Subtract(AmountOf(rewards.GiveCurrencyRewards(), CurrencyType::Soft));
        starDecreaser->Subtract(AmountOf(rewards.GiveResourceRewards(), ResourceType::Star));
    }

    void CatchUp() {
        coinDecreaser->CatchUp();
        starDecreaser->CatchUp();
    }

private:
    template <class Key>
    static int AmountOf(const std::map<Key, int>& rewards, Key key) {
        return rewards.contains(key) ? rewards.at(key) : 0;
    }

    Engine::Injected<CoinDecreaser> coinDecreaser;
    Engine::Injected<StarDecreaser> starDecreaser;
};

}  // namespace Quarn::Pellando
