#pragma once

#include "engine/inject/Injected.h"
#include "profile/lives/RecoverInterfaces.h"

namespace Engine {
class Preferences;
}

namespace Velto::Common {
class ITimeGetter;
}

namespace Quarn::Pellando {

/// Keeps the start of the lives' running period in the device preferences.
class LifeStartRecoverTimeStorage : public ILifeStartRecoverTimeStorage, public Engine::Tracked {
public:
    LifeStartRecoverTimeStorage();

    bool HasTime() const override { return start.has_value(); }
    Engine::UtcTime Get() const override { return start.value(); }
    void SaveByRemainedTime(std::chrono::seconds elapsed) override;
    void Remove() override;

private:
    void Store(Engine::UtcTime time);

    Engine::Injected<Engine::Preferences> preferences;
    Engine::Injected<Velto::Common::ITimeGetter> timeGetter;
    std::optional<Engine::UtcTime> start;
    int revision = 0;  // tells an answer of the time getter whether it is still wanted
};

/// Measures from the stored start to now, by the server's clock when it can be reached.
class LifeTimeDiffGetter : public ILifeTimeDiffGetter {
public:
    bool HasPastTime() const override { return storage->HasTime(); }
    Engine::Promise<std::chrono::seconds> GetPastAndCurrTimeDifference() override;

private:
    Engine::Injected<ILifeStartRecoverTimeStorage> storage;
    Engine::Injected<Velto::Common::ITimeGetter> timeGetter;
};

}  // namespace Quarn::Pellando
