/*
 * Flattens every group of a JSON object into one list of models, dropping the group names and the
 * previous contents.
 */
#include "simulation/levels/UnitPool.h"

namespace Quarn::Pellando {

void UnitPool::ReadJson(const Engine::JsonReader& in) {
    assetReferences.clear();
    for (const auto& [name, group] : in.Members()) {
        for (const Engine::JsonReader& model : group.Items()) {
            assetReferences.push_back(model.AsString());
        }
    }
}

}  // namespace Quarn::Pellando
