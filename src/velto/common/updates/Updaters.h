#pragma once

#include "engine/core/Clock.h"
#include "engine/scene/Component.h"
#include "velto/common/updates/IUpdater.h"

#include <mutex>

namespace Velto::Common {

/// Takes one of the engine's callbacks and passes it on to its clients.
///
/// The clients are called on the main thread only, but the two queues may be used from any thread: the main-thread
/// queue registers itself from the thread that hands it work.
template <class Client>
class BaseUpdater : public Engine::Component, public IUpdater<Client> {
public:
    void Register(Client& client) final {
        const std::scoped_lock lock(queues);
        registerQueue.push_back(Refer(client));
    }
    void Unregister(Client& client) final {
        const std::scoped_lock lock(queues);
        unregisterQueue.push_back(Refer(client));
    }

    /// The step of the current or the last pass.
    float DeltaTime() const { return deltaTime; }

protected:
    void RunPass(void (Client::*update)(float), float step) {
        deltaTime = step;
        for (const Reference& reference : updatables) {
            if (Client* client = reference.lock().get(); client && !client->IsDestroyed()) {
                (client->*update)(step);
            }
        }

        const std::scoped_lock lock(queues);
        std::erase_if(updatables,
                      [&](const Reference& each) { return each.expired() || Contains(unregisterQueue, each); });
        for (const Reference& reference : registerQueue) {
            if (!Contains(updatables, reference)) {
                updatables.push_back(reference);
            }
        }
        unregisterQueue.clear();
        registerQueue.clear();
    }

private:
    using Reference = std::weak_ptr<Client>;

    static Reference Refer(Client& client) { return std::shared_ptr<Client>(client.presence, &client); }

    static bool Contains(const std::vector<Reference>& list, const Reference& wanted) {
        return std::ranges::any_of(list, [&](const Reference& each) { return each.lock() == wanted.lock(); });
    }

    std::vector<Reference> updatables;
    std::mutex queues;  // guards the two below
    std::vector<Reference> registerQueue;
    std::vector<Reference> unregisterQueue;
    float deltaTime = 0;
};

/// The dispatcher of every frame.
class RegularUpdater final : public BaseUpdater<IRegularUpdatable> {
    void Update() override { RunPass(&IRegularUpdatable::UpdateManually, Engine::DeltaTime()); }
};

/// The dispatcher of the end of every frame.
class LateUpdater final : public BaseUpdater<ILateUpdatable> {
    void LateUpdate() override { RunPass(&ILateUpdatable::LateUpdateManually, Engine::DeltaTime()); }
};

/// The dispatcher of every physics step.
class FixedUpdater final : public BaseUpdater<IFixedUpdatable> {
    void FixedUpdate() override { RunPass(&IFixedUpdatable::FixedUpdateManually, Engine::Clock::FixedDeltaTime); }
};

}  // namespace Velto::Common
