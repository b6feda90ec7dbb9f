#pragma once

#include "engine/inject/Injected.h"
#include "engine/inject/Lifecycle.h"
#include "velto/common/updates/IUpdater.h"

#include <deque>
#include <functional>
#include <mutex>

namespace Velto::Common {

/// Hands work from any thread to the main one, where it runs in the next regular update.
///
/// It stays registered while idle, so that no other thread ever has to touch the dispatcher.
class EventQueueInvoker : public IRegularUpdatable, public Engine::IInitializable, public Engine::IDisposable {
public:
    void Enqueue(std::function<void()> action);

    void Initialize() override { updater->Register(*this); }
    void Dispose() override { disposed = true; }
    bool IsDestroyed() const override { return disposed; }
    void UpdateManually(float deltaTime) override;

private:
    std::function<void()> TakeNext();

    Engine::Injected<IUpdater<IRegularUpdatable>> updater;
    std::mutex mutex;
    std::deque<std::function<void()>> queue;
    bool disposed = false;
};

}  // namespace Velto::Common
