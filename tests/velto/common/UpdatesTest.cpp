/*
 * Checks when RegularUpdater calls its clients and how EventQueueInvoker, itself a client of it,
 * runs queued actions. Register and Unregister take effect after a pass, so a new client gets its
 * first call in the second step. The queue registers when an action arrives and leaves once it is
 * empty, so waking it costs one step as well.
 */
#include "engine/scene/Installer.h"
#include "tests/support/TestEngine.h"
#include "velto/common/updates/EventQueueInvoker.h"
#include "velto/common/updates/UpdatableComponent.h"
#include "velto/common/updates/Updaters.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

namespace Velto::Common {
namespace {

struct Client : IRegularUpdatable {
    void UpdateManually(float) override {
        ++calls;
        onUpdate();
    }

    int calls = 0;
    // Does nothing by default, because calling an empty std::function would throw.
    std::function<void()> onUpdate = [] {};
};

struct UpdatesTest : testing::Test, Testing::TestEngine {
    UpdatesTest() { Engine::BindComponent(Scope(), updater).As<IUpdater<IRegularUpdatable>>(); }

    RegularUpdater& updater = Root().CreateChild("Updater").AddComponent<RegularUpdater>();
};

TEST_F(UpdatesTest, ChangesTakeEffectBetweenPassesWithRemovalsFirst) {
    Client leaver;
    Client joiner;
    leaver.onUpdate = [&] {
        updater.Unregister(leaver);
        updater.Register(joiner);
        updater.Register(joiner);
        updater.Unregister(joiner);
    };
    updater.Register(leaver);

    Step(2);
    EXPECT_EQ(std::pair(leaver.calls, joiner.calls), std::pair(1, 0));
    Step(2);
    // The first call in leaver's pass queued two additions and two removals. Removals go first, so
    // joiner's does nothing and joiner stays, registered once despite the double request: two
    // steps, two calls.
    EXPECT_EQ(std::pair(leaver.calls, joiner.calls), std::pair(1, 2));
}

TEST_F(UpdatesTest, AClientThatGoesWithoutUnregisteringIsNotCalled) {
    struct Mover : UpdatableComponent, IRegularUpdatable {
        void UpdateManually(float) override { ++calls; }
        int calls = 0;
    };
    const auto mover = Engine::Share(Root().CreateChild("Mover").AddComponent<Mover>());
    Client killer;
    auto victim = std::make_unique<Client>();
    victim->onUpdate = [] { ADD_FAILURE(); };
    // The killer comes first in the pass, so the victim is destroyed just before its own turn in
    // the same pass.
    killer.onUpdate = [&] { victim.reset(); };
    updater.Register(killer);
    updater.Register(*victim);
    updater.Register(*mover);
    Step();

    mover->GetObject().Destroy();
    Step(3);

    // The single call comes in the pass right after Destroy, since the step before it only
    // registered the clients.
    EXPECT_EQ(mover->calls, 1);
    EXPECT_EQ(killer.calls, 3);
}

struct QueueTest : UpdatesTest {
    static EventQueueInvoker& Started(Engine::Container& scope) {
        scope.Bind<EventQueueInvoker>();
        scope.Start();
        return scope.Resolve<EventQueueInvoker>();
    }

    // Initialised after the base class, so the updater is already bound when the container starts.
    EventQueueInvoker& queue = Started(Scope());
    std::string order;
};

TEST_F(QueueTest, QueuedActionsRunInOrderOnTheMainThreadAPassAfterTheyWokeTheQueueAndOutliveAFailure) {
    std::thread::id ranOn;
    std::jthread([&] {
        queue.Enqueue([&] { order += '1'; });
        queue.Enqueue(nullptr);
        queue.Enqueue([] { throw std::runtime_error("no"); });
        queue.Enqueue([&] {
            ranOn = std::this_thread::get_id();
            // Added while the queue is being drained, so it waits for the next pass; an action
            // that queues itself again cannot hold up a frame.
            queue.Enqueue([&] { order += '2'; });
        });
    }).join();

    Step();
    EXPECT_EQ(order, "") << "the first action registers the idle queue, which is called from the next pass on";
    Step();
    EXPECT_EQ(order, "1");
    Step();
    EXPECT_EQ(order, "12");
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    // The error comes from the throwing action; the null one is dropped silently.
    EXPECT_THAT(log.Errors(), testing::SizeIs(1));

    queue.Enqueue([&] { order += '3'; });
    Step();
    EXPECT_EQ(order, "12") << "the pass that emptied the queue should have unregistered it";
    Step();
    EXPECT_EQ(order, "123");

    queue.Enqueue(nullptr);
    Step(2);
    EXPECT_EQ(order, "123");
}

TEST_F(QueueTest, AnActionQueuedAfterTheDrainOfThePassRunsInTheNext) {
    Client late;
    late.onUpdate = [&] {
        // The count is raised before onUpdate runs, so this is the first call, in the very pass
        // that drained 'a'.
        if (late.calls == 1) {
            queue.Enqueue([&] { order += 'b'; });
        }
    };
    queue.Enqueue([&] { order += 'a'; });
    updater.Register(late);  // called after the queue in each pass
    Step(2);
    EXPECT_EQ(order, "a");
    Step();
    // The emptied queue leaves in the same pass in which 'b' wakes it. With removals first it
    // stays registered, and 'b' is not lost.
    EXPECT_EQ(order, "ab");
}

TEST_F(QueueTest, ActionsFromManyThreadsAllRun) {
    constexpr int Threads = 4;
    constexpr int Each = 2000;
    std::atomic<int> ran = 0;
    {
        std::vector<std::jthread> workers;
        for (int thread = 0; thread < Threads; ++thread) {
            workers.emplace_back([&] {
                for (int action = 0; action < Each; ++action) {
                    queue.Enqueue([&] { ++ran; });
                }
            });
        }
        // Stepping while the workers still add actions makes draining and queueing overlap; 4000
        // of the 8000 have run when this stops.
        while (ran < Threads * Each / 2) {
            Step();
        }
    }
    // The workers were joined at the end of the block. Two steps are enough even if the queue had
    // gone idle: one to register it, one to drain it.
    Step(2);
    EXPECT_EQ(ran, Threads * Each);
}

}  // namespace
}  // namespace Velto::Common
