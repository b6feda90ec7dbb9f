/*
 * Helpers are bit flags, so a group such as `Booster` is the union of its members, and `&` tests
 * membership. `IsBooster` and `IsPrebooster` accept single helpers only: `None` and the groups
 * themselves fail.
 */
#pragma once

#include "engine/core/Describe.h"

namespace Quarn::Pellando {

/// Flags: a booster is used during a level, a pre-booster is chosen before it.
enum class GameHelper {
    None = 0,
    AddTime = 1,
    Magnet = 2,
    Freeze = 4,
    PairAutoMerge = 8,
    Hint = 16,
    // 4 | 8 | 16 makes 28. A new helper needs an unused bit and a place in one of the groups, or
    // neither predicate will accept it.
    Booster = Freeze | PairAutoMerge | Hint,
    PreBooster = AddTime | Magnet,
};
ENGINE_ENUM(GameHelper, None, AddTime, Magnet, Freeze, PairAutoMerge, Hint, Booster, PreBooster);

constexpr GameHelper operator&(GameHelper a, GameHelper b) {
    return static_cast<GameHelper>(static_cast<int>(a) & static_cast<int>(b));
}

constexpr GameHelper operator|(GameHelper a, GameHelper b) {
    return static_cast<GameHelper>(static_cast<int>(a) | static_cast<int>(b));
}

/// At most one flag is set.
constexpr bool IsSeparateFlag(GameHelper helper) {
    // Taking 1 away clears the lowest set bit and sets those below it: 8 & 7 is 0, but 28 & 27 is
    // 24. Unsigned, so that `None` wraps around harmlessly and also gives 0.
    const auto bits = static_cast<unsigned>(helper);
    return (bits & (bits - 1)) == 0;
}

constexpr bool IsNotNoneAndSeparate(GameHelper helper) {
    return helper != GameHelper::None && IsSeparateFlag(helper);
}

constexpr bool IsBooster(GameHelper helper) {
    // The first test is needed because the mask comparison alone would also hold for `None` and
    // for `Booster` itself.
    return IsNotNoneAndSeparate(helper) && (GameHelper::Booster & helper) == helper;
}

constexpr bool IsPrebooster(GameHelper helper) {
    return IsNotNoneAndSeparate(helper) && (GameHelper::PreBooster & helper) == helper;
}

}  // namespace Quarn::Pellando
