/*
 * Plays particle effects in a test engine and checks when they end, where they lie and what they
 * log. Effects from `ExtendedParticleFactory` are set going with `InitAndPlay` and keep running
 * while the time scale is 0. The pooled `VfxObject` instead counts game time and goes back to its
 * pool by itself. The tests set the time scale first and then let time pass with `Wait` or `Step`,
 * so the order of these calls decides what each check sees.
 */
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/drawing/Sprite.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Installer.h"
#include "level/presentation/effects/ParticleFactory.h"
#include "simulation/effects/VfxObject.h"
#include "tests/support/TestEngine.h"
#include "velto/common/updates/CoroutineHost.h"

#include <gmock/gmock.h>

namespace Quarn::Pellando {
namespace {

using Engine::Vec3;

class Effects : public testing::Test, public Testing::TestEngine {
protected:
    Effects() { Engine::BindNewComponent<Velto::Common::CoroutineHost>(Scope()); }

    std::unique_ptr<VfxObject::Pool> MakePool() { return Scope().Create<VfxObject::Pool>(merge, "Merge", 1); }

    const VfxTemplate merge{Engine::Template("Prefabs/Core/VFX/Merge"), Service<Engine::Resources>()};
};

TEST_F(Effects, EveryKindPlaysOnItsParentThroughAPauseAndOnlyTheEndlessOnesStay) {
    using enum ParticleType;
    const auto factory = Scope().Create<ExtendedParticleFactory>();
    Engine::Object& parent = Instantiate(R"({"position": [30, 40, 0], "scale": 0.5})");
    // With the time scale at 0, an effect that counted game time would never end, and the check
    // after the six seconds would fail for the kinds that are not endless.
    Engine::Clock::Current().SetTimeScale(0);

    for (const auto& [type, name] : Engine::EnumMembers<ParticleType>) {
        // The handle is read again after the wait: it turns false once its effect is gone, where a
        // plain reference would dangle.
        const Engine::Handle<ParticleContainer> effect = factory->Create(type);
        effect->InitAndPlay(parent);
        Wait(0.2);
        EXPECT_EQ(effect->GetObject().Position(), Vec3(30, 40, 0)) << name;
        const auto looks = effect->ParticleSystem().Simulation()->Looks();
        EXPECT_FALSE(looks.empty()) << name;
        for (const Engine::ParticleLook& look : looks) {
            // An image that cannot be resolved throws here, so a wrong sprite path fails under the
            // name of its kind.
            EXPECT_NO_THROW(Scope().Resolve<Engine::SpriteCache>().Get(look.emitter->image)) << name;
        }

        Wait(6);
        const bool isEndless = type == StarField || type == CoinField || type == EnergyField || type == StarsShine;
        EXPECT_EQ(static_cast<bool>(effect), isEndless) << name;
    }
}

TEST_F(Effects, AnEffectThatComesToLieOverAnotherIsLoggedByItOnce) {
    const auto factory = Scope().Create<ExtendedParticleFactory>();
    Engine::Object& parent = Instantiate(R"({"position": [200, 200, 0]})");
    const auto place = [&](ParticleType type, Vec3 at) -> ParticleContainer& {
        ParticleContainer& effect = factory->Create(type);
        effect.InitAndPlay(parent, at);
        // The sizes make the distances below count: centres 200 apart leave a gap of 100 between
        // squares of 100, while 60 apart they overlap by 40.
        effect.RectTransform().SetSize({100, 100});
        return effect;
    };
    ParticleContainer& coins = place(ParticleType::CoinField, {200, 200, 0});
    ParticleContainer& stars = place(ParticleType::StarField, {400, 200, 0});
    // The destructor turns verbose logging off again however the test is left, so that it does not
    // leak into other tests.
    const struct Verbose {
        Verbose() { Engine::Log::SetVerbose(true); }
        ~Verbose() { Engine::Log::SetVerbose(false); }
    } verbose;  // the lines are for a developer
    const auto said = [&] {
        std::vector<std::string> lines;
        std::ranges::copy_if(log.Infos(), std::back_inserter(lines),
                             [](const auto& line) { return line.starts_with("ob "); });
        return lines;
    };
    Step(3);
    EXPECT_TRUE(said().empty());

    stars.GetObject().SetPosition({260, 200, 0});
    Step(3);
    const std::string coinsName = coins.GetObject().Name();
    const std::string starsName = stars.GetObject().Name();
    // Both effects log the meeting, one line each, and three frames of lying together add no more.
    EXPECT_THAT(said(), testing::UnorderedElementsAre("ob " + starsName, "ob " + coinsName));

    stars.GetObject().SetPosition({400, 200, 0});
    // This one frame apart has to run, or the effects would never be seen to separate and the
    // second meeting would not count as new. The two new lines then make four.
    Step();
    stars.GetObject().SetPosition({250, 250, 0});
    Step(3);
    EXPECT_EQ(said().size(), 4u) << "each time it comes anew";
}

TEST_F(Effects, APooledEffectPlaysAtHalfSizeAndReturnsAfterItsDurationInGameTime) {
    const auto pool = MakePool();
    Engine::Clock::Current().SetTimeScale(0);
    VfxObject& effect = pool->Spawn();
    // Five seconds of pause must not use up any of the duration that is measured below.
    Wait(5);
    Engine::Clock::Current().SetTimeScale(1);

    Wait(merge.Duration() - 0.1);
    EXPECT_TRUE(effect.ParticleSystem().IsPlaying());
    EXPECT_EQ(effect.GetObject().LocalScale(), Vec3(0.5f));
    Wait(0.2);
    EXPECT_FALSE(effect.GetObject().IsActiveSelf());
    // Getting the same object back shows that it went into the pool and was not merely switched
    // off.
    EXPECT_EQ(&pool->Spawn(), &effect);
}

TEST_F(Effects, AnEffectThatWasReturnedEarlyGetsItsWholeTimeOnItsNextUse) {
    const auto pool = MakePool();
    VfxObject& effect = pool->Spawn();
    Wait(merge.Duration() / 2);
    pool->Despawn(effect);

    ASSERT_EQ(&pool->Spawn(), &effect);
    // The first use had half its duration left. If that countdown survived the early return, it
    // would end the second use halfway through this wait.
    Wait(merge.Duration() - 0.1);
    EXPECT_TRUE(effect.GetObject().IsActiveSelf());

    // About 0.1 seconds remain at this point, so the wait passes the moment at which the effect
    // would have gone back to its pool.
    effect.GetObject().Destroy();
    Wait(1);
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace Quarn::Pellando
