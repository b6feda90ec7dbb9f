/*
 * Shares the scene's event system, the switch for interface input and two animation configurations
 * with the game's windows.
 */
#include "app/installers/BindConfig.h"
#include "engine/canvas/input/EventSystem.h"
#include "engine/scene/Installer.h"
#include "foundation/input/UiInputToggler.h"
#include "ui/windows/animation/WindowAnimators.h"
#include "velto/common/EventSystemHolder.h"

namespace Quarn::Pellando {

/// Binds what the game's windows share beyond the window library.
class InterfaceInstaller : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override {
        // Wrapped in std::ref so the holder is given the existing event system, not a copy of it.
        container.Bind<Velto::Common::EventSystemHolder>(std::ref(*eventSystem));
        container.Bind<UiInputToggler>();
        BindConfig<MoveToAnimationConfig>(container);
        BindConfig<ScaleToAnimationConfig>(container);
    }

private:
    // Injected before InstallBindings uses it, so the event system has to be bound ahead of this
    // installer.
    Engine::Injected<Engine::EventSystem> eventSystem;

    ENGINE_FIELDS(InterfaceInstaller, (Engine::Installer));
};

ENGINE_COMPONENT(InterfaceInstaller);

}  // namespace Quarn::Pellando
