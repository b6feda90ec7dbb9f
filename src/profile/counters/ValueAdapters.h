#pragma once

#include "engine/inject/Injected.h"
#include "profile/counters/CounterLag.h"
#include "profile/counters/IValueProvider.h"
#include "profile/counters/ValueInterfaces.h"

#include <algorithm>

namespace Quarn::Pellando {

/// A number on the screen as a fly-in changes it: the player's counter less what is still in the air. It never rises
/// above that counter, which it leaves alone.
template <auto Key>
class ShownValue : public IValueIncreaser, public IValueIncrementor, public IValueDecreaser {
public:
    void Add(int delta) override { Trail().SetValue(std::max(0, Trail().Value() - delta)); }
    void Increment() override { Add(1); }
    /// False, with nothing changed, when the number shows less than `delta`.
    bool Subtract(int delta) override {
        if (Shown() < delta) {
            return false;
        }
        Add(-delta);
        return true;
    }
    void CatchUp() { Trail().SetValue(0); }

private:
    int Shown() const {
        const auto* counter = counters->TryProvideValue(Key);
        return counter ? std::max(0, counter->Value() - Trail().Value()) : 0;
    }
    Velto::Common::ObservablePropertyInt& Trail() const { return *counterLag->Of(Key); }

    Engine::Injected<ICounterProvider<decltype(Key)>> counters;
    Engine::Injected<CounterLag> counterLag;
};

using ShownCoins = ShownValue<CurrencyType::Soft>;
using ShownStars = ShownValue<ResourceType::Star>;

using CoinIncreaser = ShownCoins;
using CoinDecreaser = ShownCoins;
using StarIncrementor = ShownStars;
using StarDecreaser = ShownStars;

}  // namespace Quarn::Pellando
