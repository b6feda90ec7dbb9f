/*
 * Keeps a checklist of pre-boosters: Init fills it, each PreboosterAppliedSignal ticks one entry,
 * and AllPreboostersAppliedSignal goes out when none is left open. Init has to run before the
 * first report, as a type without an entry is only logged.
 */
#include "level/preboosters/PreboosterApplyingChecker.h"

#include "engine/core/Log.h"
#include "engine/inject/SignalBus.h"
#include "foundation/signals/BoosterSignals.h"

#include <algorithm>

namespace Quarn::Pellando {

void PreboosterApplyingChecker::Initialize() {
    applications = signalBus->Subscribe(this, &PreboosterApplyingChecker::OnPreboosterApplied);
}

void PreboosterApplyingChecker::Init(std::span<const GameHelper> preboosters) {
    isAppliedByPrebooster.clear();
    for (const GameHelper prebooster : preboosters) {
        // The map is keyed by type, so a type listed twice has one entry, and one report ticks it.
        isAppliedByPrebooster[prebooster] = false;
    }
}

void PreboosterApplyingChecker::OnPreboosterApplied(const PreboosterAppliedSignal& applied) {
    const auto entry = isAppliedByPrebooster.find(applied.preboosterType);
    if (entry == isAppliedByPrebooster.end()) {
        Engine::Log::Warning("Tried to apply prebooster which is not in checklist: {0}",
                             Engine::EnumName(applied.preboosterType));
        return;
    }
    entry->second = true;
    CheckList();
}

void PreboosterApplyingChecker::CheckList() {
    // An empty map would pass this test, but the method is reached only after an entry was found,
    // so an empty checklist announces nothing.
    if (std::ranges::all_of(isAppliedByPrebooster, [](const auto& entry) { return entry.second; })) {
        signalBus->Fire<AllPreboostersAppliedSignal>();
    }
}

}  // namespace Quarn::Pellando
