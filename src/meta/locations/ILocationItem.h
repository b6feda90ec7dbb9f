#pragma once

#include "foundation/economy/ResourceType.h"
#include "foundation/sound/SoundTriggerType.h"

#include <functional>
#include <string>
#include <vector>

namespace Quarn::Pellando {

/// What the designer says about one item of a location.
struct LocationItemConfig {
    int id = 0;  // from 0 without gaps: the order in which a finished location is built again
    int analyticsId = 0;
    int price = 0;
    ResourceType resourceType = ResourceType::Star;
    std::string description;
    std::string icon;
    std::string soundPath;
    SoundTriggerType soundTrigger = {};
    std::vector<int> requiredItems;  // ids

    ENGINE_FIELDS(LocationItemConfig, (), id, analyticsId, price, resourceType, description, icon, soundPath,
                  soundTrigger, requiredItems);
};

/// Something in a location that the player builds.
class ILocationItem {
public:
    virtual ~ILocationItem() = default;

    virtual const LocationItemConfig& Config() const = 0;
    int Id() const { return Config().id; }
    int AnalyticsId() const { return Config().analyticsId; }
    int Price() const { return Config().price; }

    /// Items of the same location, which live as long as this one.
    virtual const std::vector<ILocationItem*>& RequiredItems() const = 0;
    virtual void SetRequiredItems(std::vector<ILocationItem*> items) = 0;

    virtual bool Built() const = 0;

    /// Everything that it requires is built.
    virtual bool Available() const = 0;

    virtual void Build(std::function<void()> onFinish) = 0;

    /// Stands built at once. `Exhibit` does so without a word to the location's sound.
    virtual void Show() = 0;
    virtual void Exhibit() = 0;

    virtual void Reset() = 0;
    virtual void PlayVfx() = 0;

    /// Seconds.
    virtual float BuildTime() const = 0;
};

}  // namespace Quarn::Pellando
