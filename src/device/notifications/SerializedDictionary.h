#pragma once

#include "engine/core/JsonMapping.h"

#include <algorithm>

namespace Quarn::Pellando {

/// A map that an asset stores as two parallel lists. Of a repeated key the last value counts.
template <class Key, class Value>
class SerializedDictionary : public std::map<Key, Value> {
public:
    void ReadJson(const Engine::JsonReader& in) {
        auto lists = Engine::ReadJson<Lists>(in);
        this->clear();
        for (std::size_t i = 0; i < std::min(lists.keyData.size(), lists.valueData.size()); ++i) {
            this->insert_or_assign(lists.keyData[i], std::move(lists.valueData[i]));
        }
    }

    void WriteJson(const Engine::JsonWriter& out) const {
        Lists lists;
        for (const auto& [key, value] : *this) {
            lists.keyData.push_back(key);
            lists.valueData.push_back(value);
        }
        Engine::WriteJson(out, lists);
    }

private:
    struct Lists {
        std::vector<Key> keyData;
        std::vector<Value> valueData;

        ENGINE_FIELDS(Lists, (), keyData, valueData);
    };
};

}  // namespace Quarn::Pellando
