#pragma once

namespace Quarn::Pellando {

/// A shown value that the level-complete window counts down as its coins fly off.
class IValueDecrementor {
public:
    virtual ~IValueDecrementor() = default;

    /// One step down, never below 0.
    virtual void Decrement() = 0;
};

/// The seconds left on the level timer.
class ITimeDecrementor : public IValueDecrementor {};

/// The level's highest combo.
class IMaxComboDecrementor : public IValueDecrementor {};

}  // namespace Quarn::Pellando
