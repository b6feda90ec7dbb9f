/*
 * Instantiates the main canvas under the project's root and registers the window services in the
 * container, with the windows container built on that same canvas.
 */
#include "velto/gui/GuiInstaller.h"

#include "engine/canvas/Canvas.h"
#include "engine/scene/Factories.h"
#include "engine/scene/Scenes.h"
#include "velto/gui/windows/UserInterfaceConfig.h"
#include "velto/gui/windows/WindowFocuser.h"
#include "velto/gui/windows/WindowShower.h"
#include "velto/gui/windows/WindowsPrefabsProvider.h"

namespace Velto::GUI {

ENGINE_COMPONENT(GuiInstaller);

void GuiInstaller::InstallBindings(Engine::Container& container) {
    auto& canvas = mainCanvasPrefab.Instantiate<Engine::Canvas>(container, &scenes->Project().Root());

    container.BindInstance<UserInterfaceConfig>(userInterfaceConfig);
    // `std::ref` hands on the canvas itself; a plain argument could be taken by copy.
    container.Bind<WindowsContainer>(std::ref(canvas));
    container.Bind<WindowShower>();
    container.Bind<WindowFocuser>();
    container.Bind<WindowsPrefabsProvider>().As<IResourcesProvider<WindowBase>>();
    container.Bind<WindowBase::Factory>();
    Engine::BindComponent(container, canvas, MainCanvasId);
}

}  // namespace Velto::GUI
