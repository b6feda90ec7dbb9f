#pragma once

#include "engine/inject/Injected.h"
#include "engine/inject/Lifecycle.h"
#include "engine/inject/SignalBus.h"
#include "velto/common/updates/IUpdater.h"

namespace Engine {
class Preferences;
}

namespace Velto::Common {
class Profile;
}

namespace Quarn::Pellando {

struct ApplicationPauseSignal;

/// Writes again the documents and the preferences whose last write failed, as a full disk makes them: every
/// `RetrySeconds`, and when the game goes to the background or quits, from where it may never come back.
class UnsavedChangesSaver : public Velto::Common::IRegularUpdatable,
                            public Engine::IInitializable,
                            public Engine::IDisposable {
public:
    static constexpr double RetrySeconds = 1;  // of real time; a try costs a few failing system calls

    void Initialize() override;
    void Dispose() override;
    void UpdateManually(float deltaTime) override;

private:
    void OnPause(const ApplicationPauseSignal& signal);
    void SaveUnsaved();

    Engine::Injected<Velto::Common::Profile> profile;
    Engine::Injected<Engine::Preferences> preferences;
    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<Velto::Common::IUpdater<IRegularUpdatable>> updater;
    Engine::Subscriptions subscriptions;
    double sinceTry = 0;
};

}  // namespace Quarn::Pellando
