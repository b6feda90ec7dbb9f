/*
 * Runs a promise's continuations once it settles, and passes errors that nobody handled to the
 * listeners or the log.
 */
#include "engine/core/Promise.h"

#include "engine/core/Log.h"

#include <utility>

namespace Engine {
namespace {

void Continue(const std::function<void()>& continuation) {
    try {
        continuation();
    } catch (...) {
        Detail::ReportUnhandled(std::current_exception());
    }
}

}  // namespace

Event<const std::exception_ptr&>& UnhandledRejection() {
    static Event<const std::exception_ptr&> event;
    return event;
}

void Detail::ReportUnhandled(const std::exception_ptr& error) {
    if (UnhandledRejection().HasListeners()) {
        CallLogged([&] { UnhandledRejection().Invoke(error); });
    } else {
        Log::Exception(error);
    }
}

void Detail::Settlement::Settle() {
    settled = true;
    // `settled` is already true and the list is moved out, so a continuation that calls
    // `WhenSettled` runs its callback at once and cannot disturb this loop.
    for (const auto& continuation : std::exchange(continuations, {})) {
        Continue(continuation);
    }
}

void Detail::Settlement::WhenSettled(std::function<void()> continuation) {
    if (settled) {
        Continue(continuation);
    } else {
        continuations.push_back(std::move(continuation));
    }
}

}  // namespace Engine
