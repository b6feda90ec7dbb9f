#pragma once

#include "velto/common/values/ObservableProperty.h"

namespace Quarn::Pellando {

// Narrow views of a count, for code that should not care what is counted.

class IValueIncreaser {
public:
    virtual ~IValueIncreaser() = default;
    virtual void Add(int delta) = 0;
};

class IValueIncrementor {
public:
    virtual ~IValueIncrementor() = default;
    virtual void Increment() = 0;
};

class IMapProgressIncrementor : public IValueIncrementor {};

class IValueDecreaser {
public:
    virtual ~IValueDecreaser() = default;

    /// False, with nothing changed, when there is not enough.
    virtual bool Subtract(int delta) = 0;
};

class IMaxValueChecker {
public:
    virtual ~IMaxValueChecker() = default;
    virtual Velto::Common::ObservablePropertyBool& IsMaxValue() = 0;
};

class IMaxValueConfig {
public:
    virtual ~IMaxValueConfig() = default;
    virtual int MaxValue() const = 0;
};

}  // namespace Quarn::Pellando
