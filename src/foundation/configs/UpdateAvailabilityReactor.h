#pragma once

#include "engine/inject/Injected.h"

namespace Engine {
class Application;
}

namespace Velto::GUI {
class WindowShower;
}

namespace Quarn::Pellando {

class ConfigsRepository;

/// Stops a version that the backend no longer supports at a window that only offers the update.
class UpdateAvailabilityReactor {
public:
    void Check();

private:
    Engine::Injected<ConfigsRepository> configsRepository;
    Engine::Injected<Velto::GUI::WindowShower> windowShower;
    Engine::Injected<Engine::Application> application;
};

}  // namespace Quarn::Pellando
