/*
 * A reward is a list of parts, each an amount of one good, and the subclass of the part says what
 * kind of good. Code that walks a mixed list through `Rewards` can ask `Type` which subclass it
 * holds.
 */
#pragma once

#include "engine/core/TypeRegistry.h"
#include "foundation/economy/CurrencyType.h"
#include "foundation/economy/GameHelper.h"
#include "foundation/economy/ResourceType.h"

#include <span>

namespace Quarn::Pellando {

ENGINE_DEFINE_ENUM(RewardType, None, Resource, Bonus, Currency);

/// So many of one good: `{"type": "Currency", "currencyType": "Soft", "amount": 50}`.
struct RewardPart {
    // The JSON key whose text picks the subclass: "Currency" stands for `CurrencyRewardPart`, by
    // the names registered in RewardData.cpp.
    static constexpr std::string_view JsonDiscriminator = "type";

    virtual ~RewardPart() = default;
    virtual RewardType Type() const { return RewardType::None; }

    int amount = 0;

    ENGINE_FIELDS(RewardPart, (), amount);
};

struct ResourceRewardPart : RewardPart {
    RewardType Type() const override { return RewardType::Resource; }

    ResourceType resourceType = {};

    ENGINE_FIELDS(ResourceRewardPart, (RewardPart), resourceType);
};

struct BonusRewardPart : RewardPart {
    RewardType Type() const override { return RewardType::Bonus; }

    // Starts as `GameHelper::None`, which is no bonus. The type also admits groups such as
    // `Booster`, which `IsNotNoneAndSeparate` tells apart from a single helper.
    GameHelper bonusType = {};

    ENGINE_FIELDS(BonusRewardPart, (RewardPart), bonusType);
};

struct CurrencyRewardPart : RewardPart {
    RewardType Type() const override { return RewardType::Currency; }

    CurrencyType currencyType = {};

    ENGINE_FIELDS(CurrencyRewardPart, (RewardPart), currencyType);
};

/// Goods that are handed out together.
class IRewardData {
public:
    virtual ~IRewardData() = default;
    virtual std::span<const std::shared_ptr<RewardPart>> Rewards() const = 0;
};

/// A set of rewards inside another asset.
struct RewardData : IRewardData {
    // The span only looks into `rewards`: it must not outlive this object, and adding or removing
    // parts can leave it dangling.
    std::span<const std::shared_ptr<RewardPart>> Rewards() const override { return rewards; }

    std::vector<std::shared_ptr<RewardPart>> rewards;

    ENGINE_FIELDS(RewardData, (), rewards);
};

/// What a finished location gives.
struct LocationRewardData : RewardData {
    ENGINE_FIELDS(LocationRewardData, (RewardData));
};

}  // namespace Quarn::Pellando
