/*
 * Keeps the items of one location in step with the player's progress and plays the finale. Awake
 * gathers the items and turns their required ids into pointers; the other methods work on that
 * collection. The factory either announces a new location through Initialize or sets it up for
 * viewing through Exhibit, while Load, which applies the saved ids, is a separate call. During the
 * finale the items are reset and built again, so queries go by the running routine and not by the
 * items' own state.
 */
#include "meta/locations/Location.h"

#include "engine/core/Log.h"
#include "engine/inject/SignalBus.h"
#include "engine/scene/Template.h"
#include "foundation/economy/RewardData.h"
#include "foundation/signals/LocationSignals.h"
#include "profile/progress/LocationProgressData.h"

#include <algorithm>

namespace Quarn::Pellando {

ENGINE_COMPONENT(Location);

namespace {

template <class Predicate>
std::vector<ILocationItem*> Select(std::vector<ILocationItem*> items, Predicate wanted) {
    std::erase_if(items, [&](const ILocationItem* item) { return !wanted(*item); });
    return items;
}

bool Lists(const std::vector<int>& ids, const ILocationItem& item) {
    return std::ranges::find(ids, item.Id()) != ids.end();
}

}  // namespace

void Location::Awake() {
    items = GetObject().GetComponentsInChildren<ILocationItem>();
    for (ILocationItem* item : items) {
        // A required id that no item here has is left out, so it does not hold up the item that
        // names it.
        item->SetRequiredItems(
            Select(items, [item](const ILocationItem& other) { return Lists(item->Config().requiredItems, other); }));
    }
}

void Location::Initialize(LocationType type) {
    signalBus->Fire(OnLocationCreateSignal{type});
}

void Location::Load() {
    // Needs the items from Awake: without them every saved id would count as a stray and be
    // erased.
    std::vector<int>& built = locationProgressData->builtItemsIndexes;
    // Such an id can only be damage; it goes with the document's next commit.
    if (const auto strays = std::erase_if(built, [this](int id) { return !GetItem(id); }); strays > 0) {
        Engine::Log::Warning("The progress section LocationProgressData holds {} builtItemsIndexes that {} does not "
                             "have, and drops them",
                             strays, Engine::EnumName(locationProgressData->CurrentLocationType()));
    }
    for (const int id : built) {
        // An id that is saved twice is shown once, because the first Show leaves the item built.
        if (ILocationItem* item = GetItem(id); item && !item->Built()) {
            item->Show();
        }
    }
    for (ILocationItem* item : Select(items, std::not_fn(&ILocationItem::Built))) {
        item->Reset();
    }
}

void Location::Exhibit(LocationType type) {
    const LocationType own = locationProgressData->CurrentLocationType();
    for (ILocationItem* item : items) {
        // Compares enumerators, so their order must be the order of the locations. For a player in
        // the third one, the first two stand whole, the third shows the saved ids and the fourth
        // is bare.
        if (type < own || (type == own && Lists(locationProgressData->builtItemsIndexes, *item))) {
            item->Exhibit();
        } else {
            item->Reset();
        }
    }
}

void Location::RebuildAllItems() {
    std::ranges::for_each(items, &ILocationItem::Reset);
    rebuilding = Run(BuildInOrder());
}

Engine::Routine Location::BuildInOrder() {
    std::vector<ILocationItem*> ordered = items;
    std::ranges::sort(ordered, {}, &ILocationItem::Id);
    float secondsLeft = 0;  // until every build that has started is over
    for (ILocationItem* item : ordered) {
        item->Build({});
        const float pause = item->BuildTime() * finalSequenceBuildTimeModifier;
        // Builds overlap, and a long one may outlast those started after it. With a modifier of
        // 0.5, a build of 4 seconds leaves 4 - 2 = 2; a next one of 1 second leaves max(2, 1) -
        // 0.5 = 1.5, which is waited out after the loop.
        secondsLeft = std::max(secondsLeft, item->BuildTime()) - pause;
        co_await Engine::Seconds(pause);
    }
    if (secondsLeft > 0) {
        co_await Engine::Seconds(secondsLeft);
    }
    std::ranges::for_each(items, &ILocationItem::PlayVfx);
    signalBus->Fire<FinishRebuildingLocationItemsSignal>();
}

ILocationItem* Location::GetItem(int id) const {
    const auto found = std::ranges::find(items, id, &ILocationItem::Id);
    return found == items.end() ? nullptr : *found;
}

std::vector<ILocationItem*> Location::AvailableItems() const {
    const bool isFinale = rebuilding.IsRunning();
    return Select(items, [=](const ILocationItem& item) { return !isFinale && !item.Built() && item.Available(); });
}

std::vector<ILocationItem*> Location::BuiltItems() const {
    // The finale only takes the items out of sight: they must not come up for sale again.
    return rebuilding.IsRunning() ? items : Select(items, std::mem_fn(&ILocationItem::Built));
}

float Location::BuiltShare() const {
    // An empty location gives 0 instead of dividing by zero, although AllItemsBuilt is true for
    // it. Three of four items give 0.75.
    return items.empty() ? 0.0f : static_cast<float>(BuiltItems().size()) / static_cast<float>(items.size());
}

Location& ExtendedLocationFactory::Create(LocationType type, Engine::Object& parent) const {
    Location& location = Instantiate(type, parent);
    location.Initialize(type);
    return location;
}

Location& ExtendedLocationFactory::CreateExhibit(LocationType type, Engine::Object& parent) const {
    Location& location = Instantiate(type, parent);
    // Initialize is not called here, so a location that is only looked at is not announced as the
    // player's.
    location.Exhibit(type);
    return location;
}

Location& ExtendedLocationFactory::Instantiate(LocationType type, Engine::Object& parent) const {
    // The path holds the enumerator's name, so the two must be renamed together.
    const Engine::Template prefab("Prefabs/UI/Locations/" + std::string(Engine::EnumName(type)));
    return prefab.Instantiate<Location>(*container, &parent);
}

}  // namespace Quarn::Pellando
