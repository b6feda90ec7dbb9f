#pragma once

#include "engine/scene/Template.h"
#include "foundation/economy/RewardData.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Quarn::Pellando {

class RewardObjectsStorage;

/// The icon of one reward, with its amount unless that is just one.
class RewardVisualSetter : public Engine::Component {
public:
    void SetUp(const std::string& icon, int value);

private:
    Engine::Handle<Engine::Image> image;
    Engine::Handle<Engine::Text> text;

    ENGINE_FIELDS(RewardVisualSetter, (Engine::Component), image, text);
};

/// Knows the picture of every kind of reward, and makes icons of them.
class RewardPrefabFactory {
public:
    /// One icon for each part, in order. Each is also put in the storage, if there is one.
    std::vector<Engine::Object*> SpawnRewards(const IRewardData& rewardData, Engine::Object& parent,
                                              RewardObjectsStorage* storage) const;

private:
    std::map<ResourceType, std::string> resourceSprites;
    std::map<GameHelper, std::string> bonusSprites;
    std::map<CurrencyType, std::string> currencySprites;
    Engine::Template rewardBase;

    ENGINE_FIELDS(RewardPrefabFactory, (), resourceSprites, bonusSprites, currencySprites, rewardBase);
};

}  // namespace Quarn::Pellando
