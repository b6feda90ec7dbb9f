#pragma once

#include "velto/backend/configs/AggregateConfigStorage.h"

namespace Quarn::Pellando {

class ConfigsRepository;

/// The game's config sources, by key.
class PellandoConfigSrcTypeConverter : public Velto::Backend::ConfigSrcJsonTypeConverter {
public:
    const Factories& KnownTypes() const override;
};

/// The config cache, which also fills the repository before the first loading stage runs.
class PellandoAggregateConfigStorage : public Velto::Backend::AggregateConfigStorage {
public:
    void Initialize() override;

private:
    Engine::Injected<ConfigsRepository> configsRepository;
};

}  // namespace Quarn::Pellando
