#include "engine/host/Runtime.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Canvas.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Engine {
namespace {

/// Two runs side by side: the objects of the older one are made after the newer one has started. Only time and chance
/// belong to the process, and so to the newer run.
struct TwoRuns : testing::Test {
    Testing::TestEngine first;
    Container& scope = first.Scope();
    Object& root = first.Root();
    Testing::TestEngine second;
};

TEST_F(TwoRuns, AnObjectUsesTheServicesOfItsOwnRun) {
    scope.Resolve<Screen>().Resize({300, 600});
    const auto& canvas = root.CreateChild("Canvas").AddComponent<Canvas>();
    EXPECT_EQ(canvas.GetRectTransform().ScreenBounds(), (Box{Vec2(0), Vec2(300, 600)}));

    const auto& camera = root.CreateChild("Camera").AddComponent<Camera>();
    EXPECT_EQ(scope.Resolve<Renderer>().MainCamera(), &camera);
    EXPECT_EQ(second.Scope().Resolve<Renderer>().MainCamera(), nullptr);

    auto& audio = scope.Resolve<Audio>();
    auto loopback = AudioOutput::OpenLoopback();
    AudioOutput& output = *loopback;
    audio.Mixer().Connect(std::move(loopback));
    auto& source = root.CreateChild("Source").AddComponent<AudioSource>();
    source.clip = &audio.ClipOf("event:/jingle/win");
    source.Play();
    first.Step();  // for the mixer to take up the voice
    std::vector<float> samples(4096);
    output.Render(samples);
    EXPECT_GT(std::ranges::max(samples), 0.01f) << "heard in its own run's mix";
}

}  // namespace
}  // namespace Engine
