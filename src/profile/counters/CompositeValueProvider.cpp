/*
 * Routes a request to the document that counts that kind of good, chosen by the type of the key.
 * Null means either that the document is not there yet or that it gives no counter for the key, so
 * callers must test the pointer.
 */
#include "profile/counters/CompositeValueProvider.h"

#include "profile/counters/CurrencyProgressData.h"
#include "profile/counters/GameHelpersProgressData.h"
#include "profile/counters/ResourcesProgressData.h"

namespace Quarn::Pellando {

using Velto::Common::ObservablePropertyInt;

ObservablePropertyInt* CompositeValueProvider::TryProvideValue(CurrencyType key) {
    return currencyProgressData ? currencyProgressData->TryGetValue(key) : nullptr;
}

ObservablePropertyInt* CompositeValueProvider::TryProvideValue(ResourceType key) {
    return resourcesProgressData ? resourcesProgressData->TryGetValue(key) : nullptr;
}

ObservablePropertyInt* CompositeValueProvider::TryProvideValue(GameHelper key) {
    return gameHelpersProgressData ? gameHelpersProgressData->TryGetValue(key) : nullptr;
}

}  // namespace Quarn::Pellando
