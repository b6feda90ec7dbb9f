/*
 * Turns both versions into lists of numbers and compares them from the left.
 */
#include "foundation/configs/MinimumClientVersion.h"

#include <charconv>
#include <ranges>

namespace Quarn::Pellando {
namespace {

/// Without the zeros at the end, so that 1.2.0 equals 1.2.
std::vector<std::uint64_t> NumbersOf(std::string_view version) {
    std::vector<std::uint64_t> numbers;
    for (const auto part : std::views::split(version, '.')) {
        // The new element starts at 0, and `from_chars` leaves it so when it finds no number:
        // "1.x.2" gives 1, 0, 2.
        std::from_chars(part.data(), part.data() + part.size(), numbers.emplace_back());
    }
    while (!numbers.empty() && numbers.back() == 0) {
        numbers.pop_back();
    }
    return numbers;
}

}  // namespace

bool MinimumClientVersion::Excludes(std::string_view appVersion) const {
    // Equal versions pass. A minimum of 1.2.1 excludes 1.2, since the longer list is greater when
    // the rest is equal.
    return NumbersOf(version) > NumbersOf(appVersion);
}

}  // namespace Quarn::Pellando
