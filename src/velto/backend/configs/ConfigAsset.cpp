/*
 * Reads config documents out of JSON. `ReadAnswer` parses the whole text and passes each item to
 * `ReadJson`, which takes both metadata and source from the same object: the "key" picks a
 * factory, and the "value" fills the object that it made. An unknown key leaves a null source
 * beside its metadata, so callers must check for it.
 */
#include "velto/backend/configs/ConfigAsset.h"

#include "engine/core/Log.h"

namespace Velto::Backend {

std::string ConfigMeta::ToString() const {
    return fmt::format("[{0}] {1} - ver.{2} - time: {3} - segment: {4}", id, key, version, createdAt, segment);
}

template <class T>
std::unique_ptr<T> CustomTypeConverter<T>::Create(const Engine::JsonReader& object) const {
    const std::string key = GetType(object);
    if (const auto known = KnownTypes().find(key); known != KnownTypes().end()) {
        return known->second();
    }
    Engine::Log::Warning("The type {} is not supported!", key);
    return nullptr;
}

template <class T>
std::unique_ptr<T> CustomTypeConverter<T>::ReadJson(const Engine::JsonReader& object) const {
    std::unique_ptr<T> target = Create(object);
    // With an unknown key the value is never looked at, so its shape cannot fail the answer.
    if (target) {
        Engine::ReadJson(GetValue(object), *target);
    }
    return target;
}

// The member templates are defined only here, and the header declares this instantiation extern,
// so it has to be made in this file.
template class CustomTypeConverter<ConfigSrc>;

std::string ConfigSrcJsonTypeConverter::GetType(const Engine::JsonReader& object) const {
    return object.At("key").AsString();
}

Engine::JsonReader ConfigSrcJsonTypeConverter::GetValue(const Engine::JsonReader& object) const {
    const Engine::JsonReader value = object.At("value");
    if (!value.IsObject()) {
        value.Fail("expected an object");
    }
    return value;
}

ConfigAsset ConfigAssetJsonConverter::ReadJson(const Engine::JsonReader& object) const {
    return {Engine::ReadJson<ConfigMeta>(object), sources.ReadJson(object)};
}

std::vector<ConfigAsset> ConfigAssetJsonConverter::ReadAnswer(std::string_view text) const {
    // Empty text is not valid JSON, so it is read as null; both give an empty list.
    const auto json = Engine::ParseJson(text.empty() ? "null" : text);
    const Engine::JsonSource source{*json};
    std::vector<ConfigAsset> assets;
    if (const Engine::JsonReader answer(source); !answer.IsNull()) {
        for (const Engine::JsonReader& document : answer.Items()) {
            assets.push_back(ReadJson(document));
        }
    }
    return assets;
}

}  // namespace Velto::Backend
