#pragma once

#include "engine/core/Event.h"

#include <exception>
#include <optional>
#include <variant>

namespace Engine {

/// The value of a promise that only tells when something is done.
using Nothing = std::monostate;

/// Raised for a rejection that reaches a `Done` without a handler. While nobody listens it is logged.
Event<const std::exception_ptr&>& UnhandledRejection();

/// The exception as an `E`, or null if it is something else. It lives as long as `error` does.
template <class E>
const E* ExceptionAs(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const E& exception) {
        return &exception;
    } catch (...) {
        return nullptr;
    }
}

template <class T = Nothing>
class Promise;

namespace Detail {

/// The part of a promise that does not depend on its value.
struct Settlement {
    bool settled = false;
    std::exception_ptr error;
    std::vector<std::function<void()>> continuations;

    void Settle();
    void WhenSettled(std::function<void()> continuation);
};

void ReportUnhandled(const std::exception_ptr& error);

template <class Result>
struct PromiseFor {
    using Type = Promise<std::conditional_t<std::is_void_v<Result>, Nothing, Result>>;
};

template <class T>
struct PromiseFor<Promise<T>> {
    using Type = Promise<T>;
};

}  // namespace Detail

/// A result that arrives later, on the main thread. Copies share one result, which settles once.
/// Callbacks take the value (or the `std::exception_ptr`) or no argument; wrap those that use an object
/// that may be gone by then in its `Guard`. Routines can `co_await` a promise.
template <class T>
class Promise {
public:
    static Promise Resolved(T value = {}) {
        Promise promise;
        promise.Resolve(std::move(value));
        return promise;
    }

    void Resolve(T value = {}) const {
        if (const auto held = state; !held->settled) {
            held->value = std::move(value);
            held->Settle();
        }
    }

    void Reject(std::exception_ptr error) const {
        if (const auto held = state; !held->settled) {
            held->error = std::move(error);
            held->Settle();
        }
    }

    template <std::derived_from<std::exception> E>
    void Reject(E error) const {
        Reject(std::make_exception_ptr(std::move(error)));
    }

    bool IsPending() const { return !state->settled; }

    /// The value of a settled promise; throws its error if it was rejected.
    const T& Value() const {
        if (state->error) {
            std::rethrow_exception(state->error);
        }
        return state->value.value();
    }

    /// A promise of what the callback returns: a value, nothing or another promise. Failures pass through.
    template <class OnResolved>
    auto Then(OnResolved onResolved) const {
        using Result = std::decay_t<decltype(CallLoosely(onResolved, std::declval<const T&>()))>;
        typename Detail::PromiseFor<Result>::Type next;
        Listen([next, onResolved](const T& value) mutable { next.SettleWith(onResolved, value); },
               [next](const std::exception_ptr& error) { next.Reject(error); });
        return next;
    }

    /// Handles a failure. The promise it returns resolves either way, unless the handler throws.
    template <class OnRejected>
    Promise<> Catch(OnRejected onRejected) const {
        Promise<> next;
        Listen([next](const T&) { next.Resolve(); },
               [next, onRejected](const std::exception_ptr& error) mutable { next.SettleWith(onRejected, error); });
        return next;
    }

    /// Ends a chain. Exactly one of the callbacks runs; what it throws counts as an unhandled rejection.
    template <class OnResolved, class OnRejected>
    void Done(OnResolved onResolved, OnRejected onRejected) const {
        Listen([onResolved](const T& value) mutable { CallLoosely(onResolved, value); },
               [onRejected](const std::exception_ptr& error) mutable { CallLoosely(onRejected, error); });
    }

    template <class OnResolved>
    void Done(OnResolved onResolved) const {
        Done(std::move(onResolved), &Detail::ReportUnhandled);
    }

    void Done() const {
        Done([] {});
    }

private:
    template <class>
    friend class Promise;

    struct State : Detail::Settlement {
        std::optional<T> value;
    };

    void Listen(std::function<void(const T&)> onResolved,
                std::function<void(const std::exception_ptr&)> onRejected) const {
        const auto held = state;
        held->WhenSettled(
            [result = held.get(), onResolved = std::move(onResolved), onRejected = std::move(onRejected)] {
                result->error ? onRejected(result->error) : onResolved(*result->value);
            });
    }

    template <class Callback, class Argument>
    void SettleWith(Callback& callback, const Argument& argument) const try {
        using Result = std::decay_t<decltype(CallLoosely(callback, argument))>;
        if constexpr (std::is_void_v<Result>) {
            CallLoosely(callback, argument);
            Resolve();
        } else if constexpr (std::same_as<Result, Promise>) {
            CallLoosely(callback, argument)
                .Listen([self = *this](const T& value) { self.Resolve(value); },
                        [self = *this](const std::exception_ptr& error) { self.Reject(error); });
        } else {
            Resolve(CallLoosely(callback, argument));
        }
    } catch (...) {
        Reject(std::current_exception());
    }

    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace Engine
