#pragma once

#include "engine/inject/Container.h"
#include "engine/scene/Resources.h"

namespace Quarn::Pellando {

/// Binds the asset `Configs/<name of the class>`.
template <class Config>
Engine::Binder<Config> BindConfig(Engine::Container& container) {
    const std::string path = "Configs/" + std::string(Engine::ShortTypeName<Config>());
    return container.BindInstance(container.Resolve<Engine::Resources>().Load<Config>(path));
}

}  // namespace Quarn::Pellando
