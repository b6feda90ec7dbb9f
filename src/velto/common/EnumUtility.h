#pragma once

#include "engine/core/Describe.h"

#include <algorithm>

namespace Velto::Common::EnumUtility {

/// Calls `action` for every member, by rising value; negative ones come last.
template <Engine::DescribedEnum E, class Action>
void ForEach(Action action) {
    auto members = Engine::EnumMembers<E>;
    std::ranges::sort(members, {},
                      [](const auto& member) { return static_cast<std::make_unsigned_t<E>>(member.first); });
    for (const auto& member : members) {
        action(member.first);
    }
}

}  // namespace Velto::Common::EnumUtility
