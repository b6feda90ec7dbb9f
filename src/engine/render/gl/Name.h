#pragma once

#include <utility>

/// Thin owners of OpenGL ES objects. Everything here needs the current context, so it belongs to the draw phase.
namespace Engine::Gl {

/// Owns the number by which OpenGL knows an object, and deletes the object with it.
class Name {
public:
    using Deleter = void (*)(unsigned);

    Name() = default;
    Name(unsigned value, Deleter deleter) : value(value), deleter(deleter) {}
    Name(Name&& other) noexcept : value(std::exchange(other.value, 0)), deleter(other.deleter) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(value, other.value);
        std::swap(deleter, other.deleter);
        return *this;
    }
    ~Name() {
        if (value != 0) {
            deleter(value);
        }
    }

    unsigned Get() const { return value; }

private:
    unsigned value = 0;
    Deleter deleter = nullptr;
};

}  // namespace Engine::Gl
