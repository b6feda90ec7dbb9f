#pragma once

namespace Quarn::Pellando {

/// Makes an entity a unit: its rank in the level's merge tree, and the rank that two of it make.
struct UnitComponentData {
    int rankID = 0;
    int nextRankID = -1;  // below 0 for a rank that never merges

    bool CanMerge() const { return nextRankID >= 0; }
    bool operator==(const UnitComponentData&) const = default;
};

/// The same two ranks as the key by which units are paired.
struct SharedUnitComponentData : UnitComponentData {};

/// Lets a unit be picked and take part in merge contacts.
struct UnitCollisionComponent {
    bool enabled = false;  // the merge window is open
};

/// The scale at which a unit rests.
struct InitialScaleComponent {
    float value = 1;
};

/// The unit was picked and is about to be dragged.
struct SelectUnitTag {};

/// The unit follows the pointer.
struct DraggableTag {};

/// The unit waits for its merge glide; its timed motions stand still.
struct FreezeTag {};

}  // namespace Quarn::Pellando
