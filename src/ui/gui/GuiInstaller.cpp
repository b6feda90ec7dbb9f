/*
 * Creates the main canvas under the project's root, then binds it and the window services into the
 * container. The canvas has to come first, because two of the bindings refer to that very
 * instance.
 */
#include "ui/gui/GuiInstaller.h"

#include "engine/canvas/Canvas.h"
#include "engine/scene/Factories.h"
#include "ui/gui/windows/UserInterfaceConfig.h"
#include "ui/gui/windows/WindowFocuser.h"
#include "ui/gui/windows/WindowShower.h"
#include "ui/gui/windows/WindowsPrefabsProvider.h"

namespace Velto::GUI {

ENGINE_COMPONENT(GuiInstaller);

void GuiInstaller::InstallBindings(Engine::Container& container) {
    auto& canvas = mainCanvasPrefab.Instantiate<Engine::Canvas>(container, &Engine::Scenes::Current().Project().Root());

    container.BindInstance<UserInterfaceConfig>(userInterfaceConfig);
    // The reference wrapper hands over the canvas itself, not a copy of it.
    container.Bind<WindowsContainer>(std::ref(canvas));
    container.Bind<WindowShower>();
    container.Bind<WindowFocuser>();
    container.Bind<WindowsPrefabsProvider>().As<IResourcesProvider<WindowBase>>();
    container.Bind<WindowBase::Factory>();
    Engine::BindComponent(container, canvas, MainCanvasId);
}

}  // namespace Velto::GUI
