#pragma once

#include "engine/scene/Object.h"
#include "foundation/economy/CurrencyType.h"
#include "foundation/economy/GameHelper.h"
#include "foundation/economy/ResourceType.h"

#include <map>
#include <variant>

namespace Quarn::Pellando {

/// The icons that came out of a chest, by the good that each shows. The rewards fly to their counters from there.
class RewardObjectsStorage {
public:
    using Good = std::variant<ResourceType, CurrencyType, GameHelper>;

    /// An earlier icon of the same good is destroyed.
    void Add(Good good, Engine::Object& icon) {
        if (Engine::Object* earlier = TryGet(good); earlier && earlier != &icon) {
            earlier->Destroy();
        }
        icons[good] = &icon;
    }

    Engine::Object* TryGet(Good good) const {
        const auto found = icons.find(good);
        return found != icons.end() && found->second ? &*found->second : nullptr;
    }

    /// Resources first, then currencies, then helpers.
    std::vector<Engine::Object*> GetAll() const {
        std::vector<Engine::Object*> all;
        for (const auto& [good, icon] : icons) {
            if (icon) {
                all.push_back(&*icon);
            }
        }
        return all;
    }

    /// Destroys them all.
    void Reset() {
        for (Engine::Object* icon : GetAll()) {
            icon->Destroy();
        }
        icons.clear();
    }

private:
    std::map<Good, Engine::Handle<Engine::Object>> icons;
};

}  // namespace Quarn::Pellando
