#pragma once

#include "engine/scene/Component.h"
#include "foundation/economy/CurrencyType.h"
#include "foundation/economy/GameHelper.h"
#include "foundation/economy/ResourceType.h"
#include "profile/counters/CounterLag.h"
#include "profile/counters/IValueProvider.h"

namespace Engine {
class Text;
}

namespace Velto::GUI {
class HitAnimator;
}

namespace Quarn::Pellando {

/// Shows one of the player's counters, and takes a punch when it rises. Rewards that are still flying to it are
/// left out.
template <class Key>
class ValueView : public Engine::Component {
protected:
    virtual void OnPropertyChange(int from, int to);

    Engine::Handle<Engine::Text> currencyValueText;

private:
    void OnEnable() override;
    void Show(int newOwned, int newLag);

    Engine::Injected<ICounterProvider<Key>> valueProvider;
    Engine::Injected<CounterLag> counterLag;
    Key valueType{};
    Engine::Handle<Velto::GUI::HitAnimator> hitAnimator;  // optional
    int owned = 0;
    int lag = 0;

    ENGINE_FIELDS(ValueView, (Engine::Component), valueType, currencyValueText, hitAnimator);
};

/// The coins.
class CurrencyValueView : public ValueView<CurrencyType> {
    ENGINE_FIELDS(CurrencyValueView, (ValueView<CurrencyType>));
};

/// The stars or the lives.
class ResourceValueView : public ValueView<ResourceType> {
    ENGINE_FIELDS(ResourceValueView, (ValueView<ResourceType>));
};

/// The stock of a helper, or a plus when there is none.
class GameHelperValueView : public ValueView<GameHelper> {
    void OnPropertyChange(int from, int to) override;

    Engine::Handle<Engine::Object> plusIcon;

    ENGINE_FIELDS(GameHelperValueView, (ValueView<GameHelper>), plusIcon);
};

}  // namespace Quarn::Pellando
