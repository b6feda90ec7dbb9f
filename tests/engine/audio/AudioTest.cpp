/*
 * Tests the audio engine itself, in two ways. AudioTest has no output and asks which events count
 * as playing while the clock moves; HeardAudioTest lets an Ear pull the mix and measures its
 * peaks, to hear fades, layers and pauses. The last test needs neither: it reads the wave file of
 * each looping sound and compares the seam with the rest.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/SoundBank.h"
#include "engine/host/Application.h"
#include "engine/scene/Resources.h"
#include "tests/support/Ear.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using Testing::Ear;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* Jingle = "event:/jingle/win";
constexpr const char* Tune = "event:/music/music_core";
constexpr const char* Knock = "event:/m3/board/drop";

struct AudioTest : testing::Test, Testing::TestEngine {
    Audio& audio = Scope().Resolve<Audio>();
};

struct HeardAudioTest : AudioTest {
    Ear ear{audio, [this] { Step(); }};
};

TEST_F(AudioTest, WithoutAnOutputASoundEndsOnTimeWhateverTheTimeScale) {
    Clock::Current().SetTimeScale(0);
    const EventInstance jingle = audio.PlayOneShot(Jingle);

    Wait(audio.ClipOf(Jingle).seconds - 0.1);
    EXPECT_TRUE(jingle.IsPlaying());
    // 0.1 s of the jingle is left. The second spent paused must not use it up, and the 0.2 s after
    // resuming must.
    audio.PauseAllEvents(true);
    Wait(1);
    EXPECT_TRUE(jingle.IsPlaying());
    audio.PauseAllEvents(false);
    Wait(0.2);
    EXPECT_FALSE(jingle.IsPlaying());

    jingle.Start();
    EXPECT_THAT(audio.PlayingEvents(), IsEmpty()) << "a released instance is freed when it ends";
}

TEST_F(AudioTest, AnUnknownPathThrows) {
    // No path, no key, no prefix, an unknown key, an unknown folder, and a path that climbs out of
    // the events' folder.
    for (const char* path :
         {"", "event:/", "jingle/win", "event:/jingle/draw", "event:/no/win", "event:/../families/tune"}) {
        EXPECT_THROW(audio.CreateInstance(path), std::runtime_error) << path;
    }
}

TEST_F(AudioTest, ASoundThatPilesUpIsThinnedOut) {
    // Two starts at the same moment count as one. When they lie half a second apart, the newer
    // plays and the older gives way.
    audio.PlayOneShot(Knock);
    audio.PlayOneShot(Knock);
    EXPECT_THAT(audio.PlayingEvents(), SizeIs(1));

    const EventInstance first = audio.PlayOneShot(Jingle);
    Wait(0.5);
    const EventInstance second = audio.PlayOneShot(Jingle);
    Wait(0.1);
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_TRUE(second.IsPlaying());
}

TEST_F(HeardAudioTest, ALoopFadesOutOrIsCut) {
    const EventInstance tune = audio.CreateInstance(Tune);
    tune.Start();
    ear.Peak(0.5);
    tune.Stop();
    ear.Peak(0.1);
    // 0.1 to 0.2 s after the stop the fade can still be heard. An immediate stop is silent after
    // 0.05 s.
    EXPECT_GT(ear.Peak(0.1), 0.01f);
    EXPECT_LT(ear.SettledPeak(), Ear::Silence);

    tune.Start();
    EXPECT_GT(ear.Peak(0.5), 0.05f);
    tune.Stop(StopMode::Immediate);
    ear.Peak(0.05);
    EXPECT_LT(ear.Peak(0.1), Ear::Silence);
}

TEST_F(HeardAudioTest, AParameterBringsInALayerForAsLongAsItHolds) {
    // The loudest the tune gets without its layer, with one percent to spare: a peak of -6 dB
    // would be a gain of 0.501 and a limit of 0.506.
    const float tuneAlone = Wave::DecibelsToGain(SoundBank(Service<Resources>()).Get(Tune).recipe.peak) * 1.01f;
    const EventInstance tune = audio.CreateInstance(Tune);
    tune.Start();

    EXPECT_LT(ear.Peak(2), tuneAlone);
    tune.SetParameter("Hurry", 1);
    EXPECT_GT(ear.Peak(6), tuneAlone);
    // The test does not reset the parameter, so the layer has to leave by itself once its time is
    // over.
    EXPECT_LT(ear.Peak(2), tuneAlone);
}

TEST_F(HeardAudioTest, NothingIsHeardInTheBackground) {
    auto& application = Scope().Resolve<Application>();
    audio.CreateInstance(Tune).Start();
    ear.Peak(0.1);

    application.SetPaused(true);
    EXPECT_LT(ear.SettledPeak(), Ear::Silence);
    application.SetPaused(false);
    EXPECT_GT(ear.Peak(0.5), 0.05f);
}

// A click is a kink in the wave, so the seam may bend it no more than the loop does anywhere else.
TEST_F(AudioTest, NoLoopClicksAtItsSeam) {
    const auto expectSeamless = [](const AudioClip& clip) {
        const std::vector<std::int16_t> samples = Wave::Read(clip.file);
        const auto bendAt = [&, data = samples.data(), size = samples.size()](std::size_t i) {
            // How far a sample is off the line between its neighbours in the same channel: 100,
            // 110, 120 gives 0, and 100, 110, 90 gives 30. Adding the size before subtracting
            // keeps the unsigned index from going below zero.
            return std::abs(data[(i + size - Wave::Channels) % size] - 2 * data[i] + data[(i + Wave::Channels) % size]);
        };
        constexpr std::size_t Nearby = Wave::SampleRate / 10;
        int usual = 0;
        // Starts one frame in, and so stops one frame short of the end, to keep the samples whose
        // neighbours lie across the seam out of the yardstick.
        for (std::size_t i = Wave::Channels; i < Nearby; ++i) {
            usual = std::max({usual, bendAt(i), bendAt(samples.size() - 1 - i)});
        }
        // Rounding three samples can shift a bend by up to 0.5 + 2 * 0.5 + 0.5 = 2, hence the
        // allowance.
        EXPECT_LE(std::max(bendAt(0), bendAt(1)), usual + 2) << clip.file;
    };

    Resources& resources = Service<Resources>();
    SoundBank bank(resources);
    int loops = 0;
    for (const std::string& asset : resources.List(SoundEventsFolder)) {
        for (const auto& [key, recipe] : *resources.Load<SoundRecipes>(asset)) {
            // The file gives the folder and the entry the name: "/jingle" and "win" make
            // "event:/jingle/win".
            const SoundEvent& event = bank.Get("event:" + asset.substr(SoundEventsFolder.size()) + "/" + key);
            if (recipe.loop > 0) {
                ++loops;
                expectSeamless(event.clip);
                std::ranges::for_each(event.layers, expectSeamless);
            }
        }
    }
    // Without any loop found, the checks above would pass without having looked at anything.
    EXPECT_GT(loops, 0);
}

}  // namespace
}  // namespace Engine
