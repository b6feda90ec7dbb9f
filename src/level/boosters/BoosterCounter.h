/*
 * Keeps one level's tallies together in a single struct, which signal handlers fill and the
 * getters read.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/inject/Injected.h"
#include "engine/inject/Lifecycle.h"
#include "foundation/economy/GameHelper.h"

#include <map>

namespace Engine {
class SignalBus;
}

namespace Quarn::Pellando {

/// Counts the help that the current level has had, for its report.
class BoosterCounter : public Engine::IInitializable {
public:
    // Call it once: a second call would subscribe every handler again, and each signal would count
    // double.
    void Initialize() override;
    // Replacing the whole struct also empties the map, and a counter added to `Counts` with a
    // default value is reset without further code.
    void ResetValues() { counts = {}; }

    int AutoMergeShakerCount() const { return counts.autoMergeShakerCount; }
    int AutoMergePreboosterCount() const { return counts.autoMergePreboosterCount; }
    int AutoMergeBoosterCount() const { return counts.autoMergeBoosterCount; }
    int HintUsedCount() const { return counts.hintUsedCount; }
    int MaxComboCount() const { return counts.maxComboCount; }
    int GetPreboosterCount(GameHelper prebooster) const;

private:
    struct Counts {
        // In pairs.
        int autoMergeShakerCount = 0;
        int autoMergePreboosterCount = 0;
        int autoMergeBoosterCount = 0;
        int hintUsedCount = 0;

        int maxComboCount = 0;
        // Holds only types applied since the last reset; read it through `GetPreboosterCount`,
        // which covers the absent ones.
        std::map<GameHelper, int> preboosters;
    };

    Engine::Injected<Engine::SignalBus> signalBus;
    Counts counts;
    Engine::Subscriptions subscriptions;
};

}  // namespace Quarn::Pellando
