/*
 * Searches with find instead of indexing, so a currency that is not listed is reported and the map
 * gains no empty entry.
 */
#include "ui/views/IconsByCurrencyTypeConfig.h"

#include "engine/core/Log.h"

namespace Quarn::Pellando {

std::string IconsByCurrencyTypeConfig::Get(CurrencyType currency) const {
    const auto found = iconsByCurrencyType.find(currency);
    if (found == iconsByCurrencyType.end()) {
        Engine::Log::Warning("No icon for {0} currency", Engine::EnumName(currency));
        return {};
    }
    return found->second;
}

}  // namespace Quarn::Pellando
