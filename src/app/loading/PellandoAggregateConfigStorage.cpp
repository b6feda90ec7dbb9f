/*
 * Tells the config cache which source types it can build from JSON, and copies the loaded sources
 * into the repository, from which other classes pull them by type.
 */
#include "app/loading/PellandoAggregateConfigStorage.h"

#include "foundation/configs/AdsConfigSrc.h"
#include "foundation/configs/ConfigsRepository.h"
#include "foundation/configs/MinimumClientVersion.h"
#include "level/data/LevelSystemConfigSrc.h"

namespace Quarn::Pellando {
namespace {

template <class... Sources>
PellandoConfigSrcTypeConverter::Factories FactoriesOf() {
    // The pack expands to one map entry per type: the key is taken from the type's name, the value
    // makes a default-constructed source. Renaming a source type therefore also changes its key.
    return {{std::string(Engine::ShortTypeName<Sources>()), [] { return std::make_unique<Sources>(); }}...};
}

}  // namespace

const PellandoConfigSrcTypeConverter::Factories& PellandoConfigSrcTypeConverter::KnownTypes() const {
    static const Factories factories = FactoriesOf<AdsConfigSrc, LevelSystemConfigSrc, MinimumClientVersion>();
    return factories;
}

void PellandoAggregateConfigStorage::Initialize() {
    // The base goes first, because the loop below reads the sources it has set up.
    AggregateConfigStorage::Initialize();
    for (const auto& [key, source] : Src().DataDictionary()) {
        configsRepository->Commit(source);
    }
}

}  // namespace Quarn::Pellando
