#pragma once

#include "engine/core/Random.h"
#include "velto/common/Shuffle.h"

#include <ranges>
#include <stdexcept>
#include <vector>

namespace Velto::Common {

/// The item at `index`, or the first one for an index past the end.
template <class T>
const T& GetNext(const std::vector<T>& list, std::size_t index) {
    return list.at(index < list.size() ? index : 0);
}

template <std::ranges::sized_range Range>
std::ranges::range_value_t<Range> GetRandomItem(const Range& items) {
    if (std::ranges::empty(items)) {
        throw std::out_of_range("There is no item to draw");
    }
    return *std::ranges::next(std::ranges::begin(items),
                              Engine::Random::Current().Range(0, static_cast<int>(std::ranges::size(items))));
}

/// An endless view that draws an item anew for every element read. Of a map it draws the values.
template <std::ranges::sized_range Range>
auto RandomValues(const Range& items) {
    if constexpr (requires { typename Range::mapped_type; }) {
        return RandomValues(std::views::values(items));
    } else {
        const std::vector copy(std::ranges::begin(items), std::ranges::end(items));
        return std::views::iota(std::size_t{0}) |
               std::views::transform([copy](std::size_t) { return GetRandomItem(copy); });
    }
}

template <class T>
std::vector<T> Shuffled(std::vector<T> list) {
    Shuffle(list);
    return list;
}

}  // namespace Velto::Common
