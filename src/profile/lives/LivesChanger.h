#pragma once

#include "engine/inject/Injected.h"
#include "profile/lives/RecoverInterfaces.h"

namespace Quarn::Pellando {

struct LivesConfig;
class ResourcesProgressData;
class UserProfileDataSaver;

/// Every change of the life count goes through here: it keeps the count between 0 and the cap, and commits it.
class LivesChanger : public ILifeIncreaser {
public:
    /// Does nothing before the profile is loaded.
    void ChangeValue(int delta);

    /// Refuses a negative count with a warning.
    void Add(int count) override;
    void Add() { ChangeValue(1); }
    void Subtract() { ChangeValue(-1); }

private:
    Engine::InjectedLate<ResourcesProgressData> resourcesProgressData;
    Engine::InjectedOptional<LivesConfig> livesConfig;
    Engine::InjectedOptional<UserProfileDataSaver> dataSaver;
};

}  // namespace Quarn::Pellando
