#pragma once

#include "engine/core/TypeId.h"

#include <concepts>
#include <functional>
#include <memory>

namespace Engine {

/// Base of everything that a `Handle` can point at.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// Wraps a callback so that it does nothing once this object is gone.
    template <class Callback>
    auto Guard(Callback callback) const {
        return [ alive = Life(), callback = std::move(callback) ]<class... Args>(
            Args && ... args) mutable requires std::invocable<Callback&, Args...> {
            if (!alive.expired()) {
                std::invoke(callback, std::forward<Args>(args)...);
            }
        };
    }

    std::weak_ptr<const void> Life() const { return life; }

protected:
    Tracked() = default;
    ~Tracked() = default;

    /// Lets every handle know that the object is gone, ahead of its destructor.
    void EndLife() { life.reset(); }

private:
    std::shared_ptr<const void> life = std::make_shared<char>();
};

[[noreturn]] void ThrowDeadHandle(std::string_view typeName);

/// A reference that knows whether its target still exists. Using an empty or dead one throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Handle(U* object) : target(object) {
        if (object) {
            life = object->Life();
        }
    }

    Handle(T& object) : Handle(&object) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return life.expired() ? nullptr : target; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const {
        if (!Get()) {
            ThrowDeadHandle(TypeName<T>());
        }
        return target;
    }
    T& operator*() const { return *operator->(); }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    T* target = nullptr;
    std::weak_ptr<const void> life;
};

template <class T>
Handle(T*) -> Handle<T>;

}  // namespace Engine
