#pragma once

#include "engine/inject/Injected.h"
#include "profile/counters/CounterLag.h"
#include "profile/counters/ValueInterfaces.h"

#include <algorithm>

namespace Quarn::Pellando {

/// A number on the screen as a fly-in changes it. It never rises above the player's counter, which it leaves alone.
template <Velto::Common::ObservablePropertyInt CounterLag::*Lag>
class ShownValue : public IValueIncreaser, public IValueIncrementor, public IValueDecreaser {
public:
    void Add(int delta) override { Trail().SetValue(std::max(0, Trail().Value() - delta)); }
    void Increment() override { Add(1); }
    bool Subtract(int delta) override {
        Add(-delta);
        return true;
    }
    void CatchUp() { Trail().SetValue(0); }

private:
    Velto::Common::ObservablePropertyInt& Trail() const { return (*counterLag).*Lag; }

    Engine::Injected<CounterLag> counterLag;
};

using ShownCoins = ShownValue<&CounterLag::coins>;
using ShownStars = ShownValue<&CounterLag::stars>;

using CoinIncreaser = ShownCoins;
using CoinDecreaser = ShownCoins;
using StarIncrementor = ShownStars;
using StarDecreaser = ShownStars;

}  // namespace Quarn::Pellando
