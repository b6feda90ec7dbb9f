#pragma once

#include <memory>

namespace Velto::Common {

/// Something that can be out of service while its memory is still there.
class IDestroyable {
public:
    virtual ~IDestroyable() = default;
    virtual bool IsDestroyed() const { return false; }
};

/// A client of a dispatcher. It may go without unregistering: the dispatcher notices.
class IUpdatable : public IDestroyable {
public:
    IUpdatable() = default;
    IUpdatable(const IUpdatable&) = delete;
    IUpdatable& operator=(const IUpdatable&) = delete;

private:
    template <class>
    friend class BaseUpdater;

    std::shared_ptr<const void> presence = std::make_shared<char>();
};

/// Called every frame with the scaled time step, which is 0 during a pause.
class IRegularUpdatable : public virtual IUpdatable {
public:
    virtual void UpdateManually(float deltaTime) = 0;
};

/// Called every frame, after all the regular updates.
class ILateUpdatable : public virtual IUpdatable {
public:
    virtual void LateUpdateManually(float deltaTime) = 0;
};

/// Called for every physics step.
class IFixedUpdatable : public virtual IUpdatable {
public:
    virtual void FixedUpdateManually(float fixedDeltaTime) = 0;
};

/// Calls its clients in the order of registering. Both operations take effect at the end of its next pass,
/// removals first: a client that is registered and unregistered in between, in either order, stays.
template <class Client>
class IUpdater {
public:
    virtual ~IUpdater() = default;
    virtual void Register(Client& client) = 0;
    virtual void Unregister(Client& client) = 0;
};

}  // namespace Velto::Common
