/*
 * Calls an action with the value of each member that `EnumMembers` lists, in that order.
 */
#pragma once

#include "engine/core/Describe.h"

namespace Velto::Audio::EnumUtility {

template <Engine::DescribedEnum E, class Action>
void ForEach(Action action) {
    for (const auto& member : Engine::EnumMembers<E>) {
        action(member.first);
    }
}

}  // namespace Velto::Audio::EnumUtility
