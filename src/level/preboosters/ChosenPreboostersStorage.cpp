/*
 * Collects chosen pre-boosters from signals: a storage listens from its construction on, while its
 * creator owns at most one and drops it at AllPreboostersAppliedSignal.
 */
#include "level/preboosters/ChosenPreboostersStorage.h"

#include "engine/inject/SignalBus.h"
#include "foundation/signals/BoosterSignals.h"

namespace Quarn::Pellando {

ChosenPreboostersStorage::ChosenPreboostersStorage()
    : choices(signalBus->Subscribe(this, &ChosenPreboostersStorage::OnChoosingPrebooster)) {}

void ChosenPreboostersStorage::OnChoosingPrebooster(const ChoosingPreboosterSignal& choice) {
    // Duplicates are kept: the same type chosen twice gives two entries.
    if (IsPrebooster(choice.preboosterType)) {
        chosenPreboosters.push_back(choice.preboosterType);
    }
}

ChosenPreboostersStorageCreator::ChosenPreboostersStorageCreator()
    : allApplied(signalBus->Subscribe<AllPreboostersAppliedSignal>([this] { Destroy(); })) {}

// The span points into the storage's own vector, so do not keep it across a further choice, Create
// or Destroy.
std::span<const GameHelper> ChosenPreboostersStorageCreator::Chosen() const {
    return chosenPreboostersStorage ? chosenPreboostersStorage->Get() : std::span<const GameHelper>();
}

}  // namespace Quarn::Pellando
