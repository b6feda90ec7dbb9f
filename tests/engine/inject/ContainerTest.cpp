/*
 * Checks the dependency container and the signal bus. The container tests bind small services that
 * refer to each other through injected members and observe their creation, lookup through a parent
 * scope, and shutdown. The bus tests fire signals while handlers come, go and throw. A diary of
 * strings records the order of events.
 */
#include "engine/inject/Container.h"

#include "engine/core/Log.h"
#include "engine/inject/Factory.h"
#include "engine/inject/SignalBus.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using namespace testing;
using Diary = std::vector<std::string>;

struct IOven {
    virtual ~IOven() = default;
};

struct Oven : IInitializable, IDisposable, IOven {
    ~Oven() override { diary->emplace_back("oven gone"); }
    void Initialize() override { diary->emplace_back("oven on"); }
    void Dispose() override { diary->emplace_back("oven off"); }
    Injected<Diary> diary;
};

struct Baker : IDisposable {
    ~Baker() override { diary->emplace_back("baker gone"); }
    void Dispose() override { diary->emplace_back("baker home"); }
    Injected<Diary> diary;
    Injected<IOven> oven;
};

// Hen and Egg need each other, which makes the cycle that the container has to report.
struct Egg;
struct Hen {
    Injected<Egg> egg;
};
struct Egg {
    Injected<Hen> hen;
};

struct Shelf {
    Injected<int> left{"Left"};
    Injected<std::string> label;
    // Looked up when it is used, not when the shelf is made, so the binding may follow later.
    InjectedLate<float> price;
    InjectedOptional<Hen> hen;
};

TEST(Container, ServicesEndBeforeWhatTheyDependOn) {
    Diary diary;
    {
        Container project;
        // The container refers to the diary without owning it. The diary is declared outside the
        // block because the destructors of the services still write to it.
        project.BindReference(diary);
        // Being eager, the baker is made by `Start`, and the oven along with it because the baker
        // needs one.
        project.Bind<Baker>().Eager();
        project.Bind<Oven>().As<IOven>();
        project.Start();
        EXPECT_EQ(&*project.Resolve<Baker>().oven, &project.Resolve<Oven>());
    }
    // Shutdown takes two passes, each with the baker before the oven: first all are disposed, then
    // all are destroyed. A service can thus still use what it depends on while it is disposed.
    EXPECT_THAT(diary, ElementsAre("oven on", "baker home", "oven off", "baker gone", "oven gone"));
}

TEST(Container, AMissingBindingOrACycleNamesTheChain) {
    Container project;
    // Satisfies the first member of `Baker`, so that the missing binding is the oven.
    project.Bind<Diary>();
    project.Bind<Baker>();
    project.Bind<Hen>();
    project.Bind<Egg>();
    EXPECT_THAT([&] { project.Resolve<Baker>(); },
                ThrowsMessage<InjectionError>(MatchesRegex("Missing binding: .*Baker -> .*IOven")));
    EXPECT_THAT([&] { project.Resolve<Hen>(); },
                ThrowsMessage<InjectionError>(MatchesRegex("Dependency cycle: .*Hen -> .*Egg -> .*Hen")));
    // A type can be bound only once in a container.
    EXPECT_THROW(project.Bind<Hen>(), InjectionError);
}

TEST(Container, ASceneScopeSeesIdsTransientsAndLateBindingsAboveIt) {
    Container project;
    project.BindWithId<int>("Left", 3);
    project.Bind<std::string>("jam").Transient();
    Container scene(&project);
    scene.Bind<Factory<Shelf>>();

    const auto first = scene.Resolve<Factory<Shelf>>().Create();
    const auto second = scene.Resolve<Factory<Shelf>>().Create();
    // The number is one shared instance, while the transient text is made anew for each shelf.
    EXPECT_EQ(&*first->left, &*second->left);
    EXPECT_NE(&*first->label, &*second->label);
    EXPECT_FALSE(first->hen);
    EXPECT_THROW(*first->price, InjectionError);
    // The shelf exists already and its scope lies below `project`, yet it finds the new binding.
    project.Bind<float>(2.5f);
    EXPECT_EQ(*first->price, 2.5f);
}

struct Ring {};
struct Alarm {};

TEST(SignalBus, HandlersMayComeGoAndFailDuringAFiring) {
    const Log::Recorder log;
    SignalBus project;
    project.Declare<Ring>();
    SignalBus scene(&project);

    Diary diary;
    Subscription added;
    Subscription removed;
    // The handler resets its own subscription while it runs and uses its captures afterwards, so
    // the bus must keep it alive until it returns.
    Subscription once = scene.Subscribe<Ring>([&] {
        once.Reset();
        removed.Reset();
        added = project.Subscribe<Ring>([&] { diary.emplace_back("added"); });
        throw std::runtime_error("clumsy");
    });
    removed = project.Subscribe<Ring>([&] { diary.emplace_back("removed"); });
    const Subscription steady = project.Subscribe<Ring>([&](const Ring&) { diary.emplace_back("steady"); });

    scene.Fire<Ring>();
    project.Fire<Ring>();
    // In the first firing "removed" is already gone, "added" has to wait for the next one, and the
    // exception does not keep "steady" from being called.
    EXPECT_THAT(diary, ElementsAre("steady", "steady", "added"));
    EXPECT_THAT(log.Errors(), ElementsAre("clumsy"));
}

TEST(SignalBus, RefusesUndeclaredSignalsAndUnheardRequiredOnes) {
    SignalBus bus;
    EXPECT_THROW(bus.Fire<Alarm>(), std::logic_error);
    bus.Declare<Alarm>(SignalBus::Subscriber::Required);
    // Declared as required, the signal may not be fired while nobody subscribes to it.
    EXPECT_THROW(bus.Fire<Alarm>(), std::logic_error);
    EXPECT_THROW(bus.Declare<Alarm>(), std::logic_error);
}

}  // namespace
}  // namespace Engine
