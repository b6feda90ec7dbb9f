/*
 * Offers one place to ask for the counter of a currency, a resource or a game helper, with an
 * overload and a document for each kind.
 */
#pragma once

#include "engine/inject/Injected.h"
#include "foundation/economy/CurrencyType.h"
#include "foundation/economy/GameHelper.h"
#include "foundation/economy/ResourceType.h"
#include "profile/counters/IValueProvider.h"

namespace Quarn::Pellando {

class CurrencyProgressData;
class GameHelpersProgressData;
class ResourcesProgressData;

/// Gives the counter of any good from the document that holds it; nothing before the profile is loaded.
class CompositeValueProvider : public ICounterProvider<CurrencyType>,
                               public ICounterProvider<ResourceType>,
                               public ICounterProvider<GameHelper> {
public:
    // The key's enumeration picks the overload, so another kind of good needs its own interface,
    // overload and document.
    Velto::Common::ObservablePropertyInt* TryProvideValue(CurrencyType key) override;
    Velto::Common::ObservablePropertyInt* TryProvideValue(ResourceType key) override;
    Velto::Common::ObservablePropertyInt* TryProvideValue(GameHelper key) override;

private:
    // These may still be empty when the provider is used, which is why each lookup tests its
    // document first.
    Engine::InjectedLate<CurrencyProgressData> currencyProgressData;
    Engine::InjectedLate<ResourcesProgressData> resourcesProgressData;
    Engine::InjectedLate<GameHelpersProgressData> gameHelpersProgressData;
};

}  // namespace Quarn::Pellando
