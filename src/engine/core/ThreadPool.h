#pragma once

#include "engine/core/FrameLoop.h"
#include "engine/core/Promise.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Engine {

/// Runs work off the main thread. One worker is plenty for this game, and keeps jobs in their order.
class ThreadPool {
public:
    explicit ThreadPool(FrameLoop& loop);

    /// Finishes the jobs that are queued.
    ~ThreadPool();

    /// For the main thread, where the promise settles in a later frame.
    Promise<> Run(std::function<void()> job);

    void WaitUntilIdle();

private:
    void Work();
    void Deliver();

    std::deque<Promise<>> promises;  // main thread only; one for each job or outcome below

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;  // the front one may be running
    std::vector<std::exception_ptr> outcomes;
    bool closing = false;

    Subscriptions hooks;
    std::jthread worker;
};

}  // namespace Engine
