#pragma once

#include "engine/scene/Installer.h"

namespace Engine {
class Scenes;
}

namespace Velto::GUI {

class UserInterfaceConfig;

/// Binds the window services and makes the main canvas, which lasts the whole run.
class GuiInstaller : public Engine::Installer {
public:
    static constexpr const char* MainCanvasId = "MainCanvas";

    void InstallBindings(Engine::Container& container) override;

private:
    Engine::Injected<Engine::Scenes> scenes;
    Engine::Template mainCanvasPrefab;
    Engine::Asset<UserInterfaceConfig> userInterfaceConfig;

    ENGINE_FIELDS(GuiInstaller, (Engine::Installer), mainCanvasPrefab, userInterfaceConfig);
};

}  // namespace Velto::GUI
