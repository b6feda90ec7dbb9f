/*
 * Registers each kind of reward part under the name that its JSON gives as "type".
 */
#include "foundation/economy/RewardData.h"

namespace Quarn::Pellando {

ENGINE_REGISTER_AS(RewardPart, ResourceRewardPart, "Resource");
ENGINE_REGISTER_AS(RewardPart, BonusRewardPart, "Bonus");
ENGINE_REGISTER_AS(RewardPart, CurrencyRewardPart, "Currency");

}  // namespace Quarn::Pellando
