#pragma once

#include "velto/common/updates/UpdatableComponent.h"

namespace Engine {
class Renderer;
}  // namespace Engine

namespace Velto::Common {

/// Feeds shaders a clock, `_UnscaledTime`, that runs on through a pause.
class ShaderUnscaledTimeWrapper : public UpdatableComponent, public IRegularUpdatable {
public:
    void UpdateManually(float deltaTime) override;

private:
    void OnEnable() override { updater->Register(*this); }
    void OnDisable() override { updater->Unregister(*this); }

    Engine::Injected<IUpdater<IRegularUpdatable>> updater;
    Engine::Injected<Engine::Renderer> renderer;

    ENGINE_FIELDS(ShaderUnscaledTimeWrapper, (UpdatableComponent));
};

}  // namespace Velto::Common
