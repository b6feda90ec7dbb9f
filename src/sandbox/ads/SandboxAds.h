/*
 * Declares an ad service whose slower work is written as routines that the object itself holds;
 * Initialize launches the first of them. The key, the user id and the consent are accepted and
 * dropped.
 */
#pragma once

#include "engine/core/Routine.h"
#include "engine/inject/Injected.h"
#include "engine/services/IAds.h"

#include <set>

namespace Engine {
class Application;
class Scenes;
}  // namespace Engine

namespace Sandbox {

/// Stands in for an ad network: it serves one placeholder ad, and only while the device is online.
class SandboxAds : public Engine::IAds {
public:
    void SetSdkKey(const std::string&) override {}
    void SetUserId(const std::string&) override {}
    void SetHasUserConsent(bool) override {}
    void Initialize() override { routines.Launch(Start()); }
    bool IsInitialized() const override { return initialized; }

    void Load(Engine::AdFormat format, const std::string& unitId) override;
    bool IsReady(Engine::AdFormat format, const std::string& unitId) const override;
    void Show(Engine::AdFormat format, const std::string& unitId, const std::string& placement) override;

private:
    Engine::Routine Start();
    // The unit id comes by value, as a routine may still be running after its caller's string is
    // gone.
    Engine::Routine Fetch(Engine::AdFormat format, std::string unitId);
    Engine::Routine Play(Engine::AdFormat format, Engine::AdInfo ad);

    Engine::Injected<Engine::Application> application;
    Engine::Injected<Engine::Scenes> scenes;
    std::set<std::pair<Engine::AdFormat, std::string>> loaded;
    bool initialized = false;
    bool showing = false;
    // Declared last, so it is destroyed before the flags and the set above.
    Engine::Routines routines;
};

}  // namespace Sandbox
