#pragma once

#include <string>

namespace Quarn::Pellando::PriceParser {

/// The digits, point and digits that end a product id; empty for an id that does not end so.
std::string ParseFromBundleId(std::string_view bundleId);

}  // namespace Quarn::Pellando::PriceParser
