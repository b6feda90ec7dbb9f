/*
 * Cuts the price off a product id by searching from its end.
 */
#include "meta/economy/PriceParser.h"

namespace Quarn::Pellando::PriceParser {

std::string ParseFromBundleId(std::string_view bundleId) {
    constexpr std::string_view Digits = "0123456789";
    // In "pack6.99" the point is at 5 and the start at 4, which gives "6.99".
    const std::size_t point = bundleId.find_last_not_of(Digits);
    if (point == std::string_view::npos || bundleId[point] != '.' || point + 1 == bundleId.size()) {
        return "";
    }
    // With digits alone before the point, npos + 1 wraps to 0.
    const std::size_t start = bundleId.substr(0, point).find_last_not_of(Digits) + 1;
    return start == point ? "" : std::string(bundleId.substr(start));
}

}  // namespace Quarn::Pellando::PriceParser
