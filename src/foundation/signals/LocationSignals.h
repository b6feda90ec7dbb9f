#pragma once

#include "foundation/locations/LocationType.h"
#include "foundation/sound/SoundTriggerType.h"

#include <memory>
#include <string>

namespace Quarn::Pellando {

struct LocationRewardData;

struct OnLocationCreateSignal {
    LocationType locationType = LocationType::None;
};

struct LocationItemShowSignal {
    SoundTriggerType triggerType = {};
};

struct LocationItemBecameAvailableSignal {
    int analyticsId = 0;
};

/// An item starts to unlock.
struct UnlockItemStartSignal {
    static constexpr bool TriggersSound = true;
};

struct NotEnoughStarsToCompleteTaskSignal {
    int locationItemAnalyticsId = 0;
};

/// An item starts its build animation.
struct LocationItemBuildSignal {
    std::string soundPath;
    SoundTriggerType triggerType = {};
};

/// That animation has ended.
struct OnLocationItemBuiltSignal {
    int analyticsId = 0;
    int price = 0;  // stars
};

// From a finished location to the next one, in order.

struct LocationCompletedSignal {};

struct ShowLocationCompleteRewardsSignal {
    std::shared_ptr<const LocationRewardData> rewardsData;
};

/// The rewards window was given what it is to show.
struct RewardsDataSet {
    std::shared_ptr<const LocationRewardData> rewardsData;
};

struct RewardsReceivedSignal {};
struct BuildAllLocationItemsSignal {};
struct FinishRebuildingLocationItemsSignal {};
struct LoadNextLocationSignal {};
struct NewLocationAvailableSignal {};

}  // namespace Quarn::Pellando
