/*
 * Sources are kept by class: `Commit` logs a source and puts it in the map in place of an earlier
 * one, and `Find` looks it up again.
 */
#include "foundation/configs/ConfigsRepository.h"

#include "engine/core/Log.h"

namespace Quarn::Pellando {

using Velto::Backend::ConfigSrc;

void ConfigsRepository::Commit(std::shared_ptr<const ConfigSrc> source) {
    const ConfigSrc& committed = *source;
    Engine::Log::Info("Set Config [{0}] = {1}", committed.TypeName(), Engine::ToJsonText(committed));
    // `typeid` of the reference gives the object's own class, not `ConfigSrc`, which is the key
    // that `Pull` asks for.
    configs[typeid(committed)] = std::move(source);
}

std::shared_ptr<const ConfigSrc> ConfigsRepository::Find(const std::type_info& type) const {
    const auto found = configs.find(type);
    if (found == configs.end()) {
        throw std::out_of_range("There is no config " + Engine::ShortTypeName(type));
    }
    return found->second;
}

}  // namespace Quarn::Pellando
