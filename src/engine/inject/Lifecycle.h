#pragma once

namespace Engine {

/// A bound service with this step is made when its scope starts, and initialised in binding order.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

/// A bound service with this step is disposed when its scope ends, before any service is destroyed.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace Engine
