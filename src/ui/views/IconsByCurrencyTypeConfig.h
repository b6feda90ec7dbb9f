#pragma once

#include "foundation/economy/CurrencyType.h"

#include <map>
#include <string>

namespace Quarn::Pellando {

struct IconsByCurrencyTypeConfig {
    std::map<CurrencyType, std::string> iconsByCurrencyType;

    /// The picture's resource path; warns and gives an empty one for a currency that is not listed.
    std::string Get(CurrencyType currency) const;

    ENGINE_FIELDS(IconsByCurrencyTypeConfig, (), iconsByCurrencyType);
};

}  // namespace Quarn::Pellando
