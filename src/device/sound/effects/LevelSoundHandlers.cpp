/*
 * Registers what to play when a level or booster signal arrives. The merge handler remembers the
 * combo count between signals, and the booster handler keeps the hint's sound so that a later
 * signal can end it; the others hold no state of their own. Sounds go through the inherited
 * player, which applies the effects setting at the moment of playing.
 */
#include "device/sound/effects/LevelSoundHandlers.h"

#include "foundation/signals/BoosterSignals.h"
#include "foundation/signals/LevelSignals.h"
#include "foundation/signals/LocationSignals.h"
#include "foundation/signals/SimulationSignals.h"
#include "foundation/signals/WindowSignals.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace Quarn::Pellando {
namespace {

constexpr std::string_view MergeLetters = "abcd";
constexpr int MergeStepsPerLetter = 5;
// The order matters: a label's place, counted from one, is the number in its event's path.
constexpr std::array<std::string_view, 5> AnnounceLabels{"Great!", "Excellent!", "Magnificent!", "Luxurious!",
                                                         "Royal!"};

}  // namespace

// Lists twenty paths from a_1 to a_5, then b_1 and on to d_5, so that the combo count can serve
// directly as the index.
void MergeSoundEventsHandler::Initialize() {
    for (const char letter : MergeLetters) {
        for (int step = 1; step <= MergeStepsPerLetter; ++step) {
            mergeSoundPath.push_back(fmt::format("event:/m3/merge/merge_{0}_{1}", letter, step));
        }
    }
    // Plays nothing by itself; a merge sounds with whatever count was stored last.
    On<OnComboChangeSignal>([this](const OnComboChangeSignal& signal) { currentComboNumber = signal.count; });
    On<UnitsMergeSignal>([this] {
        // A count of 0 plays merge_a_1 and 7 plays merge_b_3. From 19 on, merge_d_5 repeats, as
        // the clamp keeps a long combo inside the list.
        player->Play(mergeSoundPath[std::clamp(currentComboNumber, 0, static_cast<int>(mergeSoundPath.size()) - 1)]);
    });
}

void AnnounceSoundEventsHandler::Initialize() {
    On<ShowComboStreakTextSignal>([this](const ShowComboStreakTextSignal& signal) {
        // The text has to match a label exactly, and any other text stays silent. "Magnificent!"
        // is at index 2 and so plays m3_announce_3.
        if (const auto label = std::ranges::find(AnnounceLabels, signal.text); label != AnnounceLabels.end()) {
            player->Play(fmt::format("event:/m3/announce/m3_announce_{0}", label - AnnounceLabels.begin() + 1));
        }
    });
}

void BoostersSoundEventsHandler::Initialize() {
    PlayOn<AutoMergeBoosterSignal>(SoundEventType::m3_booster_auto_merge);
    // The instance is kept because this sound is ended by a signal and not left to run out. With
    // effects switched off, `Play` returns nothing and there is nothing to stop later.
    On<HintUsedSignal>([this] { boosterHintMarkSound = player->Play(SoundEventType::m3_booster_hint_mark); });
    On<OnHintCleanUpSignal>([this] { StopHintMarkSound(); });
    // Going to the menu ends the sound too, without relying on the hint's clean-up signal.
    On<GoToMetaSignal>([this] { StopHintMarkSound(); });
    On<BoosterActivatedSignal>([this](const BoosterActivatedSignal& signal) {
        if (signal.boosterType == GameHelper::Hint) {
            player->Play(SoundEventType::m3_booster_hint);
        } else if (signal.boosterType == GameHelper::Freeze) {
            player->Play(SoundEventType::m3_booster_time_freeze);
        }
    });
}

void BoostersSoundEventsHandler::StopHintMarkSound() {
    if (boosterHintMarkSound) {
        boosterHintMarkSound->Stop(Engine::StopMode::Immediate);
    }
}

void PreboostersSoundEventsHandler::Initialize() {
    On<PreboosterActivatedSignal>([this](const PreboosterActivatedSignal& signal) {
        if (signal.preboosterType == GameHelper::AddTime) {
            player->Play(SoundEventType::m3_prebooster_time);
        } else if (signal.preboosterType == GameHelper::Magnet) {
            player->Play(SoundEventType::m3_booster_magnet);
        }
    });
}

void JingleEventsHandler::Initialize() {
    PlayOn<TimeIsUp>(SoundEventType::jingle_time_is_up);
    PlayOn<LevelCompleteAnnounceSignal>(SoundEventType::jingle_win);
}

void GameplaySoundHandler::Initialize() {
    PlayOn<SingleUnitFirstTouchGroundSignal>(SoundEventType::m3_drop_chip);
}

void AudioSFXToggleEventsHandler::Initialize() {
    On<FinishRebuildingLocationItemsSignal>([] {});
}

}  // namespace Quarn::Pellando
