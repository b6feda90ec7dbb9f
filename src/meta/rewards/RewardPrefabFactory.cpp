/*
 * Turns reward parts into icons under a parent object. SpawnRewards picks the sprite map by the
 * part's type, and RewardVisualSetter fills in each new instance of the template.
 */
#include "meta/rewards/RewardPrefabFactory.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "meta/rewards/RewardObjectsStorage.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(RewardVisualSetter);

void RewardVisualSetter::SetUp(const std::string& icon, int value) {
    image->SetSprite(icon);
    // An amount of 1 or less hides the number, though the text is still set.
    text->SetActive(value > 1);
    text->SetText(std::to_string(value));
}

std::vector<Engine::Object*> RewardPrefabFactory::SpawnRewards(const IRewardData& rewardData, Engine::Object& parent,
                                                               RewardObjectsStorage* storage) const {
    std::vector<Engine::Object*> icons;
    for (const auto& part : rewardData.Rewards()) {
        // Generic because each kind has its own key type, which also tells the storage what good
        // the icon shows. A key without a sprite makes at throw. Amounts are not checked, so a
        // part of zero gets an icon too.
        const auto spawn = [&](const auto& sprites, auto key) {
            auto& icon = rewardBase.Instantiate<RewardVisualSetter>(parent);
            icon.SetUp(sprites.at(key), part->amount);
            icons.push_back(&icon.GetObject());
            if (storage) {
                storage->Add(key, icon.GetObject());
            }
        };
        switch (part->Type()) {
            case RewardType::Resource:
                spawn(resourceSprites, static_cast<const ResourceRewardPart&>(*part).resourceType);
                break;
            case RewardType::Bonus: spawn(bonusSprites, static_cast<const BonusRewardPart&>(*part).bonusType); break;
            case RewardType::Currency:
                spawn(currencySprites, static_cast<const CurrencyRewardPart&>(*part).currencyType);
                break;
            case RewardType::None: throw std::out_of_range("A reward part has no type");
        }
    }
    return icons;
}

}  // namespace Quarn::Pellando
