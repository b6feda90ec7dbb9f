/*
 * Exercises the life of scene objects: creation from templates, callbacks, destruction, scene
 * changes and pooling. A component writes its callbacks into a diary shared through the scope, and
 * the tests take the diary out and compare the exact order of its lines. Start calls and
 * destruction happen in a frame, so a test has to call Step before it looks for their effect.
 * Handles show whether an object is still there.
 */
#include "engine/inject/SignalBus.h"
#include "engine/scene/Factories.h"
#include "engine/scene/Installer.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using namespace testing;

struct Diary : std::vector<std::string> {};
struct Poke {};

class Probe : public Component {
public:
    // Destroy only marks the object: the note after it still needs the label and the diary, and
    // "off" and "destroyed" are expected later, in the next Step.
    void Vanish() {
        GetObject().Destroy();
        Note("vanishing");
    }

    // The last note must never be written. After Vanish the object goes within the frame, and a
    // routine that outlived it would resume here on a dead probe.
    Routine VanishSoon() {
        co_await NextFrame();
        Vanish();
        co_await NextFrame();
        Note("haunting");
    }

    std::string label;
    Handle<Probe> partner;
    Operation action;
    // Update calls this without a test, and calling an empty std::function throws, so it starts as
    // a lambda that does nothing.
    std::function<void()> onUpdate = [] {};

private:
    void Awake() override {
        Note("awake");
        // A Poke fired after the probe has gone must not reach it, so the subscription is handed
        // to Keep and not left without an owner.
        Keep(signalBus->Subscribe<Poke>(this, &Probe::Vanish));
    }
    void OnEnable() override { Note("on"); }
    void Start() override { Note("start"); }
    void Update() override { onUpdate(); }
    void OnDisable() override { Note("off"); }
    void OnDestroy() override { Note("destroyed"); }
    void Note(std::string_view what) { diary->push_back(fmt::format("{} {}", label, what)); }

    Injected<Diary> diary;
    Injected<SignalBus> signalBus;

    // Vanish is listed beside the data fields, which lets content name it as an operation. A name
    // that is not listed, such as Fly, is refused with an error.
    ENGINE_FIELDS(Probe, (Component), label, partner, action, Vanish);
};
ENGINE_COMPONENT(Probe);

// Binds a service whose two diary lines frame the life of a scene: "initialised" is expected
// before the scene's probe awakes, "disposed" after that probe is destroyed.
class ProbeInstaller : public Installer {
    struct Service : IInitializable, IDisposable {
        void Initialize() override { diary->emplace_back("service initialised"); }
        void Dispose() override { diary->emplace_back("service disposed"); }
        Injected<Diary> diary;
    };

    void InstallBindings(Container& container) override { container.Bind<Service>(); }

    ENGINE_FIELDS(ProbeInstaller, (Installer));
};
ENGINE_COMPONENT(ProbeInstaller);

struct SceneTest : Test, Testing::TestEngine {
    // The bindings must exist before a Probe is created, because its Awake writes to the diary and
    // subscribes to Poke.
    SceneTest() {
        Scope().Bind<Diary>();
        Scope().Bind<SignalBus>();
        Scope().Resolve<SignalBus>().Declare<Poke>();
    }

    // The exchange leaves an empty diary behind, so each check sees just the lines written since
    // the one before.
    Diary TakeDiary() { return std::exchange(Scope().Resolve<Diary>(), {}); }
};

TEST_F(SceneTest, ATemplateIncludesOverridesAndLinksItsParts) {
    Object& lamp = Instantiate(R"({"$use": "Test/Lamp", "scale": 2, "children": {"Shade": {"active": false}}})");
    // Both Awake calls come before either OnEnable, with the lamp ahead of the bulb. No "start"
    // appears yet, as no frame has run.
    EXPECT_THAT(TakeDiary(), ElementsAre("lamp awake", "bulb awake", "lamp on", "bulb on"));
    EXPECT_EQ(lamp.Find("Shade")->Position(), Vec3(0, 4, 0));

    const Handle<Probe> bulb = lamp.RequireComponent<Probe>().partner;
    // This runs outside a frame. The bulb therefore notes "vanishing" at once, still receives its
    // Start in the next Step, and is switched off and destroyed after that.
    bulb->action();
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("bulb vanishing", "lamp start", "bulb start", "bulb off", "bulb destroyed"));
    EXPECT_FALSE(bulb);
    // A null in place of a child leaves that child out, where the first template merely made it
    // inactive.
    EXPECT_EQ(Instantiate(R"({"$use": "Test/Lamp", "children": {"Shade": null}})").Children().size(), 1u);
}

TEST_F(SceneTest, AWrongAssetGivesOneErrorAndLeavesNothingBehind) {
    // Each pair holds a faulty template and a part of the message it must give. The messages point
    // to the exact place in the JSON, or to the chain of includes for an asset that includes
    // itself.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"components": {"Prob": {}}})", "/components/Prob: there is no such component"},
        {R"({"components": {"Probe": {"lable": ""}}})", "/components/Probe/lable: unknown field"},
        {R"({"components": {"Probe": {"partner": "Twin"}}})", "no object Twin"},
        {R"({"components": {"Probe": {"action": "Probe.Fly"}}})", "Probe lists no operation Fly"},
        {R"({"$use": "Test/Loop"})", "Test/Loop -> Test/Loop"},
        {R"({"$use": "../test-assets/Test/Lamp"})", "There is no asset"},
    };
    for (const auto& [json, message] : cases) {
        EXPECT_THAT([&] { Instantiate(json); }, ThrowsMessage<JsonError>(HasSubstr(message)));
    }
    // Some faults, such as the missing partner, concern links between objects, so whatever was
    // built before the error has to be taken away again.
    EXPECT_THAT(Root().Children(), IsEmpty());
}

TEST_F(SceneTest, AnObjectMayDestroyItselfFromACallbackARoutineOrASignal) {
    // The ways are an Update, a routine and a signal handler: in each, the probe asks for its own
    // destruction while its own code is on the call stack. The last one needs no probe, since Poke
    // reaches the subscribed probes by itself.
    const std::function<void(Probe&)> ways[] = {
        [](Probe& probe) { probe.onUpdate = [&probe] { probe.Vanish(); }; },
        [](Probe& probe) { probe.Launch(probe.VanishSoon()); },
        [this](Probe&) { Scope().Resolve<SignalBus>().Fire<Poke>(); },
    };
    for (const auto& destroy : ways) {
        const Handle<Probe> probe = Template("Test/Lamp").Instantiate<Probe>(Scope());
        destroy(*probe);
        // The routine takes one frame to reach Vanish and would need another to write "haunting",
        // so a single Step would not show whether it was stopped.
        Step(3);
        // A second Poke after the destruction: "vanishing" must still occur once, which fails if
        // the old subscription is alive.
        Scope().Resolve<SignalBus>().Fire<Poke>();
        EXPECT_FALSE(probe);
        EXPECT_THAT(TakeDiary(), AllOf(Contains("lamp vanishing").Times(1), Not(Contains("lamp haunting"))));
    }
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(SceneTest, AFailingUpdateIsLoggedAndTheFrameGoesOn) {
    auto& lamp = Template("Test/Lamp").Instantiate<Probe>(Scope());
    int updates = 0;
    lamp.onUpdate = [] { throw std::runtime_error("blown"); };
    // The partner counts its updates in the very frame in which the lamp throws, so a count of 1
    // shows that the exception did not cut the frame short.
    lamp.partner->onUpdate = [&] { ++updates; };
    Step();
    EXPECT_EQ(updates, 1);
    EXPECT_THAT(log.Errors(), ElementsAre("blown"));
}

TEST_F(SceneTest, LoadingASceneEndsTheLastOneButNotWhatIsKept) {
    auto& scenes = Service<Scenes>();
    scenes.Load("Probed").Done();
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("service initialised", "scene awake", "scene on", "scene start"));

    const Handle<Object> kept = scenes.Active().Root().CreateChild("Kept");
    // The object is created under the first scene and would end with it. Afterwards it must be
    // alive and belong to the scope of the run.
    scenes.KeepAcrossScenes(*kept);
    scenes.Load("Probed").Done();
    Step();
    // The old scene is taken down completely, its service last, before the new service starts. The
    // three wildcards are the new probe's awake, on and start lines.
    EXPECT_THAT(TakeDiary(),
                ElementsAre("scene off", "scene destroyed", "service disposed", "service initialised", _, _, _));
    EXPECT_EQ(&kept->Scope(), &Scope());
}

TEST(Scenes, TwoRunsSideBySideEachDriveOnlyTheirOwnObjects) {
    Testing::TestEngine first;
    Testing::TestEngine second;
    for (Testing::TestEngine* engine : {&first, &second}) {
        engine->Scope().Bind<Diary>();
        engine->Scope().Bind<SignalBus>();
        engine->Scope().Resolve<SignalBus>().Declare<Poke>();
    }
    int updates = 0;
    Probe& probe = first.Root().CreateChild("Probe").AddComponent<Probe>();
    probe.onUpdate = [&] { ++updates; };
    const Handle<Object> object = &probe.GetObject();

    // The run without the probe is stepped first, to show that its frames leave the other run's
    // objects alone.
    second.Step(2);
    EXPECT_EQ(updates, 0);
    first.Step(2);
    EXPECT_EQ(updates, 2);

    object->Destroy();
    // Destruction is completed by a frame of the object's own run: the handle outlives a step of
    // the second run and is cleared by a step of the first.
    second.Step();
    EXPECT_TRUE(object);
    first.Step();
    EXPECT_FALSE(object);
}

TEST_F(SceneTest, APoolLendsTheSameObjectAgain) {
    const auto pool = Scope().Create<Pool<Probe>>(Template("Test/Lamp"), "Lamps", 1);
    Probe& first = pool->Spawn();
    EXPECT_NE(&pool->Spawn(), &first);
    pool->Despawn(first);
    // Giving the same probe back twice must count once. With two idle entries for it, the pool
    // could lend one object to two borrowers.
    pool->Despawn(first);
    EXPECT_EQ(pool->IdleCount(), 1u);
    EXPECT_EQ(&pool->Spawn(), &first);
}

}  // namespace
}  // namespace Engine
