#include "profile/progress/ProfileProgressData.h"

#include "engine/core/TypeRegistry.h"
#include "profile/progress/ProgressDocuments.h"

namespace Quarn::Pellando {
namespace {

using Registry = Engine::TypeRegistry<ProfileProgressData>;

[[maybe_unused]] const bool registered = [] {
    ForEachProgressDocument([]<class Document> { Registry::Add<Document>(Engine::ShortTypeName<Document>()); });
    return true;
}();

}  // namespace

std::shared_ptr<ProfileProgressData> ProfileProgressData::FromJson(const Engine::Json& json) {
    std::shared_ptr<ProfileProgressData> document;
    Engine::ReadJson(json, document);
    if (!document) {
        throw Engine::JsonError("expected an object");
    }
    return document;
}

std::shared_ptr<Engine::Json> ProfileProgressData::ToJson() const {
    auto json = Engine::MakeJson();
    const Engine::JsonWriter out(*json);
    out.Member(JsonDiscriminator).SetString(Type());
    Registry::Of(*this).write(out, *this);
    return json;
}

std::string_view ProfileProgressData::Type() const {
    return Registry::Of(*this).name;
}

}  // namespace Quarn::Pellando
