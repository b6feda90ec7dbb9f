#pragma once

#include "velto/backend/configs/ConfigSrc.h"

#include <typeindex>

namespace Quarn::Pellando {

/// The remote configuration now in force: one source of each class.
class ConfigsRepository {
public:
    /// Replaces the source of that class. Whoever pulled the old one keeps it.
    void Commit(std::shared_ptr<const Velto::Backend::ConfigSrc> source);

    /// Never null: throws when no such source was committed.
    template <class Source>
    std::shared_ptr<const Source> Pull() const {
        return std::static_pointer_cast<const Source>(Find(typeid(Source)));
    }

private:
    std::shared_ptr<const Velto::Backend::ConfigSrc> Find(const std::type_info& type) const;

    std::map<std::type_index, std::shared_ptr<const Velto::Backend::ConfigSrc>> configs;
};

}  // namespace Quarn::Pellando
