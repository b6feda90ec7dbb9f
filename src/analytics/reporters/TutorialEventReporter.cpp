/*
 * Sends one event per completed tutorial step, made of a tutorial key and a step key. Two switches
 * translate the enums into the fixed names used in analytics. Both translations run before the
 * report, so a value with no name throws and no partial event is sent.
 */
#include "analytics/reporters/GameReporter.h"
#include "foundation/signals/TutorialSignals.h"

namespace Quarn::Pellando {

namespace {

// The keys are written by hand and do not always follow the enumerator, as with Star_Use, which
// becomes meta; renaming an enumerator leaves the sent key as it was.
std::string_view GetTutorialKey(TutorialTypes tutorialType) {
    using enum TutorialTypes;
    switch (tutorialType) {
        case Play: return "play";
        case Star_Use: return "meta";
        case Map: return "map";
        case GameplayBasics: return "first_level";
        case Booster_Freeze: return "booster_freeze";
        case Booster_Hint: return "booster_hint";
        case Booster_PairAutoMerge: return "booster_pairAutoMerge";
        case Prebooster_AddTime: return "prebooster_addTime";
        case Prebooster_Magnet: return "prebooster_magnet";
        case StreakVictory: return "winstreak";
    }
    // Reached only by a value with no case above. Without a default, compilers that check switches
    // over enums can point to a missing case.
    throw std::out_of_range("There is an unsupported tutorial type event");
}

// Some enumerators are named alike in both enums but have different keys: Booster_Freeze is
// booster_freeze as a tutorial and booster_tap_timefreeze as a step. Opening each enum inside its
// own function keeps these names from clashing.
std::string_view GetStepKey(Id stepId) {
    using enum Id;
    switch (stepId) {
        case MainMenuWindow_Start: return "main_menu_window_start";
        case MainMenuWindow_Tasks: return "meta_tap_tasks";
        case MainMenuWindow_Map: return "map_window_map";
        case TasksWindow_Buy: return "meta_tap_build";
        case BriefingWindow_Start: return "briefing_window_start";
        case MapWindow_Close: return "map_window_close";
        case Booster_Freeze: return "booster_tap_timefreeze";
        case Booster_Hint: return "booster_tap_hint";
        case Booster_PairAutoMerge: return "booster_tap_automerge";
        case Prebooster_AddTime: return "prebooster_tap_stopwatch";
        case Prebooster_Magnet: return "prebooster_tap_magnet";
        case StreakVictory_MoreInfo: return "winstreak_tap_info";
        case core_first_merge: return "core_first_merge";
        case core_tap_to_continue: return "core_tap_to_continue";
    }
    throw std::out_of_range("stepId");
}

}  // namespace

/// Reports every completed step of a tutorial.
class TutorialEventReporter : public GameReporter {
    void SubscribeEvents() override {
        On<CompleteTutorialStepSignal>([this](const CompleteTutorialStepSignal& signal) {
            ReportInfo info;
            info.SetValue("tutorial_key", GetTutorialKey(signal.tutorialType));
            info.SetValue("step_key", GetStepKey(signal.stepId));
            Report(info);
        });
    }

    ENGINE_FIELDS(TutorialEventReporter, (GameReporter));
};

ENGINE_COMPONENT(TutorialEventReporter);

}  // namespace Quarn::Pellando
