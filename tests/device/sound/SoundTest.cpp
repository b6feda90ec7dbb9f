/*
 * Checks which sounds the game's signals start and stop. SoundTest installs the audio events on
 * top of the device fixture, fires signals and compares the paths of the playing events.
 * HeardSoundTest adds an Ear that measures the mixed output, for questions of loudness that a list
 * of events cannot answer. One test also holds the shipped sound tables against the sound bank.
 */
#include "device/sound/loops/LoopHandlers.h"
#include "device/sound/players/AudioSignalReferencesConfig.h"
#include "device/sound/players/AudioSuspender.h"
#include "device/sound/players/SoundConfigs.h"
#include "device/sound/players/SoundEventComponent.h"
#include "engine/audio/SoundBank.h"
#include "foundation/signals/ApplicationSignals.h"
#include "foundation/signals/BoosterSignals.h"
#include "foundation/signals/LevelSignals.h"
#include "foundation/signals/LocationSignals.h"
#include "foundation/signals/SettingsSignals.h"
#include "foundation/signals/SimulationSignals.h"
#include "profile/progress/LocationProgressData.h"
#include "simulation/levels/LevelLoadSignal.h"
#include "tests/device/DeviceFixture.h"
#include "tests/support/Ear.h"

namespace Quarn::Pellando {
namespace {

using Testing::Ear;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

struct SoundTest : DeviceFixture {
    SoundTest() {
        Install(
            "GuiInstaller",
            R"({"mainCanvasPrefab": "Prefabs/UI/MainCanvas", "userInterfaceConfig": "Configs/UserInterfaceConfig"})");
        Install("AudioEventsInstaller");
        Scope().BindInstance(std::make_shared<LocationProgressData>());
        Scope().Bind<GameplayAmbientSoundEventHandler>();
        Scope().Start();
    }

    // Makes an error in the log fail the test, whatever else it checked.
    void TearDown() override { EXPECT_THAT(log.Errors(), IsEmpty()); }

    // Can be resolved this early because the base fixture has already run the audio installer.
    Engine::Audio& audio = Get<Engine::Audio>();

    std::vector<std::string> Playing() { return audio.PlayingEvents(); }

    void Merge(int combo) {
        // The combo goes first, because the merge sound is chosen by the combo last announced.
        Fire(OnComboChangeSignal{combo});
        Fire<UnitsMergeSignal>();
    }
};

struct HeardSoundTest : SoundTest {
    Ear ear{audio, [this] { Step(); }};
};

TEST_F(SoundTest, MergesClimbWithTheCombo) {
    // Five steps to a letter: combo 19 gives 19 / 5 = 3, the letter d, and 19 % 5 + 1 = 5. Values
    // below 0 and above 19 are held at the ends of the climb.
    for (const auto& [combo, ending] :
         {std::pair{-1, "a_1"}, {0, "a_1"}, {4, "a_5"}, {5, "b_1"}, {19, "d_5"}, {25, "d_5"}}) {
        Merge(combo);
        EXPECT_THAT(Playing(), ElementsAre(EndsWith(ending))) << combo;
        // Lets the sound end, so that the next round finds its own alone.
        Wait(2);
    }
}

TEST_F(SoundTest, OnlyTheFivePraisesHaveASting) {
    // Six texts but five sounds: the match is exact, so "royal!" in lower case gives none.
    for (const char* text : {"Great!", "Excellent!", "royal!", "Magnificent!", "Luxurious!", "Royal!"}) {
        Fire(ShowComboStreakTextSignal{text});
    }
    EXPECT_THAT(Playing(), ElementsAre(EndsWith("1"), EndsWith("2"), EndsWith("3"), EndsWith("4"), EndsWith("5")));
}

TEST_F(SoundTest, TheHintsTwinkleEndsWithItsMarks) {
    Fire(BoosterActivatedSignal{GameHelper::Hint});
    Fire<HintUsedSignal>();
    EXPECT_THAT(Playing(), ElementsAre(EndsWith("hint"), EndsWith("hint_mark")));

    Fire<OnHintCleanUpSignal>();
    EXPECT_THAT(Playing(), ElementsAre(EndsWith("hint")));
}

TEST_F(SoundTest, LoopsFollowTheMenuTheLevelAndTheFocus) {
    Get<LocationProgressData>().currentLocation.SetValue(static_cast<int>(LocationType::Reception));
    Fire<GoToMetaSignal>();
    Fire(OnLocationCreateSignal{LocationType::Reception});
    Fire(ApplicationFocusSignal{false});
    EXPECT_THAT(Playing(), IsEmpty());
    // Both loops return with the focus, without a new signal from the menu or the location.
    Fire(ApplicationFocusSignal{true});
    EXPECT_THAT(Playing(), UnorderedElementsAre(EndsWith("music_meta"), EndsWith("reception")));

    Fire<LevelLoadSignal>();
    EXPECT_THAT(Playing(), UnorderedElementsAre(EndsWith("music_core"), EndsWith("level_indoor")));

    // No location is created this time, so the menu's music comes back without the ambience.
    Fire<GoToMetaSignal>();
    EXPECT_THAT(Playing(), ElementsAre(EndsWith("music_meta")));
}

TEST_F(SoundTest, EachSwitchStopsAndRestartsItsOwnSounds) {
    Fire<LevelLoadSignal>();

    Fire(SetAudioStateSignal{false, SoundEventType::mute_sounds});
    // Merged while sounds are off: it must neither play now nor be made up for when they are
    // switched on again.
    Merge(0);
    EXPECT_THAT(Playing(), ElementsAre(EndsWith("music_core")));

    Fire(SetAudioStateSignal{false, SoundEventType::mute_music});
    Fire(SetAudioStateSignal{true, SoundEventType::mute_sounds});
    // Regaining focus restarts loops, but must not bring back the music that is switched off.
    Fire(ApplicationFocusSignal{true});
    EXPECT_THAT(Playing(), ElementsAre(EndsWith("level_outdoor")));
}

TEST_F(SoundTest, EveryUserOwnsItsLoopAndTakesItAlong) {
    struct User {
        // Each user is given a player of its own, so stopping the second's loop leaves the first's
        // running, and destroying the first ends its loop.
        Engine::Injected<ExtendedSoundPlayer> sounds{"Multiple"};
    };
    auto first = Scope().Create<User>();
    const auto second = Scope().Create<User>();

    first->sounds->PlayLoop(SoundEventType::ui_chest_shine_loop);
    first->sounds->PlayLoop(SoundEventType::mute_music);  // has no sound
    second->sounds->StopLoop();
    EXPECT_THAT(Playing(), ElementsAre(EndsWith("chest_shine_loop")));

    first.reset();
    EXPECT_THAT(Playing(), IsEmpty());
}

TEST_F(SoundTest, AComponentPlaysOnTheSignalsListedForItsKind) {
    auto& component = Instantiate(R"({"components": {"SoundEventComponent": {"soundPath": "event:/ui/confetti"}}})")
                          .RequireComponent<SoundEventComponent>();
    // The config is a temporary that is gone before the signal fires, so the subscription cannot
    // lean on it.
    Engine::FromJsonText<AudioSignalReferencesConfig>(R"({"references": {"ui_confetti": ["PlayingStartSignal"]}})")
        .Subscribe(component, SoundEventType::ui_confetti);

    Fire<PlayingStartSignal>();
    EXPECT_THAT(Playing(), ElementsAre("event:/ui/confetti"));
}

TEST_F(SoundTest, EveryRowOfTheTablesHasItsSound) {
    Engine::SoundBank bank(Service<Engine::Resources>());
    for (const SoundTableEntry& row : Get<SoundTableConfig>().soundTable) {
        EXPECT_NO_THROW(bank.Get(row.soundPath)) << row.soundPath;
    }
    for (const LocationSoundObject& row : Get<LocationTypeSoundConfig>().locationSounds) {
        // A location's sound has to be a loop, as it plays for as long as the player stays.
        EXPECT_GT(bank.Get(row.soundPath).recipe.loop, 0) << row.soundPath;
    }
    for (const auto& table :
         {Get<LocationSoundTriggerConfig>().triggerTable, Get<CommonSoundTriggerConfig>().triggerTable}) {
        for (const SoundTriggerObject& row : table) {
            // A trigger sets a parameter to a value, which does nothing audible unless the sound
            // has a layer that starts at exactly that value.
            EXPECT_TRUE(std::ranges::any_of(bank.Get(row.soundPath).recipe.layers, [&](const auto& layer) {
                return layer.parameter == row.triggerName && layer.from == row.value;
            })) << Engine::EnumName(row.triggerType);
        }
    }
}

TEST_F(HeardSoundTest, MusicOffRemovesTheMusicAndOnlyThat) {
    Merge(0);
    // Measured alone, before any music, as the yardstick for the rest. Two seconds also let the
    // sound die away.
    const float merge = ear.Peak(2);
    EXPECT_GT(merge, 0.4f);

    Fire<GoToMetaSignal>();
    EXPECT_THAT(ear.Peak(2), testing::AllOf(testing::Gt(0.05f), testing::Lt(merge / 2)));

    Apply(GameSettingType::AudioMusic, false);
    EXPECT_LT(ear.SettledPeak(), Ear::Silence);
    Merge(0);
    // The same loudness as before: the music switch leaves the other sounds alone.
    EXPECT_NEAR(ear.Peak(2), merge, 0.01f);
}

TEST_F(HeardSoundTest, AnAdSilencesEverything) {
    Fire<LevelLoadSignal>();
    // Called to let the level's loops get going; the peak itself is not needed.
    ear.Peak(1);

    AudioSuspender::Mute(audio);
    Merge(0);
    EXPECT_LT(ear.SettledPeak(), Ear::Silence);
    AudioSuspender::UnMute(audio);
    EXPECT_GT(ear.SettledPeak(), 0.05f);
}

TEST_F(HeardSoundTest, ABurstOfLandingsAndMergesDoesNotClip) {
    Fire<LevelLoadSignal>();
    Fire<FiveSecondLeftSignal>();
    float peak = 0;
    for (int frame = 0; frame < 120; ++frame) {
        Fire<SingleUnitFirstTouchGroundSignal>();
        Fire<SingleUnitFirstTouchGroundSignal>();
        // 120 frames of 1/60 s make two seconds, in which the combo runs six times through all its
        // 20 steps.
        Merge(frame % 20);
        peak = std::max(peak, ear.Peak(1.0 / 60));
    }
    // The lower bound shows that the burst was really loud, without which staying within full
    // scale would prove little.
    EXPECT_GT(peak, 0.5f);
    EXPECT_LE(peak, 1);
}

}  // namespace
}  // namespace Quarn::Pellando
