#pragma once

#include "engine/core/TypeId.h"

#include <stdexcept>
#include <utility>

namespace Engine {

/// Base of the two services that the process has one of, the clock and chance (`Random`): the newest living
/// instance is reachable from anywhere. Every other service is injected. It is still an ordinary object, so every run
/// starts afresh.
template <class T>
class Ambient {
public:
    static T& Current() {
        if (!current) {
            throw std::logic_error(std::string(TypeName<T>()) + " is used while no engine is running");
        }
        return static_cast<T&>(*current);
    }

    Ambient(const Ambient&) = delete;
    Ambient& operator=(const Ambient&) = delete;

protected:
    Ambient() : previous(std::exchange(current, this)) {}
    ~Ambient() { current = previous; }

private:
    static inline Ambient* current = nullptr;
    Ambient* previous;
};

}  // namespace Engine
