/*
 * Plays sounds through the IAudioPlayer that the installer binds, and checks the effect on the
 * scene, the mixed output and the log. The installer has to run before Play can resolve the
 * player, so the fixture's constructor does it.
 */
#include "engine/scene/Installer.h"
#include "tests/support/Ear.h"
#include "tests/support/TestEngine.h"
#include "velto/audio/AudioInterfaces.h"

#include <gmock/gmock.h>

namespace Velto::Audio {
namespace {

struct AudioPlayerTest : testing::Test, Testing::TestEngine {
    AudioPlayerTest() {
        Instantiate(R"({"components": {"AudioInstaller": {}}})")
            .RequireComponent<Engine::Installer>()
            .InstallBindings(Scope());
    }

    void Play(std::string_view id = "ui_click") { Scope().Resolve<IAudioPlayer>().Play(id, SoundChannel::Sfx); }
};

TEST_F(AudioPlayerTest, ReusesTheSourcesThatHaveFinished) {
    Play();
    Play();
    Wait(1);
    Play();
    Play();
    // The first two calls overlap and need two sources; after the wait the next two take those
    // again, so no third appears.
    EXPECT_FALSE(Root().Find("AudioSource3"));

    // One step is too short for the sounds to end, so the fifth call finds both sources busy.
    Step();
    Play();
    EXPECT_TRUE(Root().Find("AudioSource3"));
}

TEST_F(AudioPlayerTest, PlaysThroughItsChannelsGroup) {
    Engine::Audio& audio = Scope().Resolve<Engine::Audio>();
    Testing::Ear ear(audio, [this] { Step(); });
    Play();
    EXPECT_GT(ear.Peak(0.5), 0.1f);

    audio.Mixer().SetFloat("Sfx_Volume", Engine::AudioMixer::SilentDecibels);
    Play();
    EXPECT_LT(ear.Peak(0.5), Testing::Ear::Silence);
}

TEST_F(AudioPlayerTest, LogsAnUnknownId) {
    Play("moo");
    EXPECT_THAT(log.Errors(), testing::ElementsAre("Couldn't find sound with id moo in SoundsScriptableDb"));
}

}  // namespace
}  // namespace Velto::Audio
