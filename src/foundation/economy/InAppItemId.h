/*
 * Goods have fixed numeric ids, and helpers can be recognised in two ways. The predicates go by
 * the range of the id alone, while the two maps translate between the ids in use and the
 * `GameHelper` flags.
 */
#pragma once

#include "foundation/economy/GameHelper.h"

#include <map>
#include <string>

/// The numbers by which the economy files and the analytics name the goods.
namespace Quarn::Pellando::InAppItemId {

inline constexpr int LIFE = 100000;
inline constexpr int MONEY = 100001;
inline constexpr int TIME = 100002;
inline constexpr int LAMP = 300001;
inline constexpr int ICE = 300002;
inline constexpr int HINT = 300003;
inline constexpr int MAGNET = 400001;
inline constexpr int TIMER = 400002;
inline constexpr int NOADS = 500001;

// The same, as the analytics write them.
inline const std::string LIFE_STR = std::to_string(LIFE);
inline const std::string MONEY_STR = std::to_string(MONEY);
inline const std::string TIME_STR = std::to_string(TIME);
inline const std::string LAMP_STR = std::to_string(LAMP);
inline const std::string ICE_STR = std::to_string(ICE);
inline const std::string HINT_STR = std::to_string(HINT);
inline const std::string MAGNET_STR = std::to_string(MAGNET);
inline const std::string TIMER_STR = std::to_string(TIMER);
inline const std::string NOADS_STR = std::to_string(NOADS);

// The ranges leave room for more helpers than there are.
constexpr bool IsBooster(int id) {
    // Passes ids that no constant has, such as 300004, so a true answer does not promise an entry
    // in `GameHelperIdMap`.
    return id >= 300001 && id <= 399999;
}

constexpr bool IsPreooster(int id) {
    return id >= 400001 && id <= 499999;
}

// `LIFE`, `MONEY`, `TIME` and `NOADS` are no helpers and have no entry. `TIMER`, not `TIME`,
// stands for `AddTime`, and `LAMP` for `PairAutoMerge`.
inline const std::map<int, GameHelper> GameHelperIdMap = {{LAMP, GameHelper::PairAutoMerge},
                                                          {ICE, GameHelper::Freeze},
                                                          {HINT, GameHelper::Hint},
                                                          {MAGNET, GameHelper::Magnet},
                                                          {TIMER, GameHelper::AddTime}};

// The reverse of the map above, which must stay defined first because this one is filled from it
// at start-up. Should two ids ever share a helper, the greater would win, as the ids are walked in
// ascending order.
inline const std::map<GameHelper, int> GameHelperIdByType = [] {
    std::map<GameHelper, int> ids;
    for (const auto& [id, helper] : GameHelperIdMap) {
        ids[helper] = id;
    }
    return ids;
}();

}  // namespace Quarn::Pellando::InAppItemId
