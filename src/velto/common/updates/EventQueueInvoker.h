#pragma once

#include "engine/inject/Injected.h"
#include "engine/inject/Lifecycle.h"
#include "velto/common/updates/IUpdater.h"

#include <deque>
#include <functional>
#include <mutex>

namespace Velto::Common {

/// Hands work from any thread to the main one, where it runs in a regular update.
///
/// It is registered with the dispatcher only while it has work: an action handed to it while idle registers it, and
/// runs one pass later than one handed to it while it is registered. The pass that empties the queue unregisters it.
class EventQueueInvoker : public IRegularUpdatable, public Engine::IInitializable, public Engine::IDisposable {
public:
    void Enqueue(std::function<void()> action);

    void Initialize() override {}
    void Dispose() override { disposed = true; }
    bool IsDestroyed() const override { return disposed; }
    void UpdateManually(float deltaTime) override;

private:
    std::function<void()> TakeNext();

    Engine::Injected<IUpdater<IRegularUpdatable>> updater;
    std::mutex mutex;  // also keeps a registration from another thread apart from the one that ends a drain
    std::deque<std::function<void()>> queue;
    bool enabled = false;  // registered with the dispatcher
    bool disposed = false;
};

}  // namespace Velto::Common
