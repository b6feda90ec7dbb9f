/*
 * Runs queued jobs on one worker and settles their promises on the main thread. Jobs, outcomes and
 * promises are matched by order alone: the single worker finishes jobs in sequence, so the front
 * promise belongs to the first outcome.
 */
#include "engine/core/ThreadPool.h"

#include <utility>

namespace Engine {

// `worker` is the last member, so it starts after the state it uses exists, and is joined before
// that state goes.
ThreadPool::ThreadPool(FrameLoop& loop) : worker([this] { Work(); }) {
    hooks += loop.On(Phase::Arrivals, [this] { Deliver(); });
    hooks += loop.On(Phase::Settle, [this] { WaitUntilIdle(); });
}

ThreadPool::~ThreadPool() {
    const std::scoped_lock lock(mutex);
    closing = true;
    changed.notify_all();
}

Promise<> ThreadPool::Run(std::function<void()> job) {
    const std::scoped_lock lock(mutex);
    jobs.push_back(std::move(job));
    changed.notify_all();
    return promises.emplace_back();
}

void ThreadPool::WaitUntilIdle() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return jobs.empty(); });
}

void ThreadPool::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return closing || !jobs.empty(); });
        // `closing` alone does not end the loop; the queue must be empty too.
        if (jobs.empty()) {
            return;
        }
        std::function<void()> job = std::move(jobs.front());
        lock.unlock();
        std::exception_ptr error;
        try {
            // Destroys the callable, with its captures, before the job counts as done.
            std::exchange(job, nullptr)();
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        // The slot stays until now so that `WaitUntilIdle` also waits for the running job.
        jobs.pop_front();
        outcomes.push_back(std::move(error));
        changed.notify_all();
    }
}

void ThreadPool::Deliver() {
    std::unique_lock lock(mutex);
    const auto finished = std::exchange(outcomes, {});
    // Settling happens unlocked, as code it triggers may call `Run`.
    lock.unlock();
    for (const std::exception_ptr& error : finished) {
        const Promise<> promise = std::move(promises.front());
        promises.pop_front();
        error ? promise.Reject(error) : promise.Resolve();
    }
}

}  // namespace Engine
