/*
 * Hands the camera set on this component to the container, for injection. The handle is
 * dereferenced during installation, so mainCamera must be set by then.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Installer.h"

namespace Quarn::Pellando {

/// Binds the scene's camera.
class SceneEnvironmentInstaller : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override { Engine::BindComponent(container, *mainCamera); }

private:
    Engine::Handle<Engine::Camera> mainCamera;

    ENGINE_FIELDS(SceneEnvironmentInstaller, (Engine::Installer), mainCamera);
};

ENGINE_COMPONENT(SceneEnvironmentInstaller);

}  // namespace Quarn::Pellando
