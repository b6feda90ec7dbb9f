#pragma once

#include "engine/inject/Injected.h"
#include "engine/inject/Lifecycle.h"

namespace Engine {
class Application;
struct Device;
}  // namespace Engine

namespace Quarn::Pellando {

class GeoLocalData;
class ProfileInfo;
class UserProfileDataSaver;

/// Tells the backend about the device whenever the core-game scene starts.
class ProfileInfoInitializer : public Engine::IInitializable {
public:
    void Initialize() override;

private:
    Engine::Injected<ProfileInfo> profileInfo;
    Engine::Injected<UserProfileDataSaver> dataSaver;
    Engine::Injected<GeoLocalData> geoLocalData;
    Engine::Injected<Engine::Application> application;
    Engine::Injected<Engine::Device> device;
};

}  // namespace Quarn::Pellando
