/*
 * Turns progress documents into JSON and back, and holds the clamping that their BringIntoRange
 * overrides share. A registry ties each document class to its short name, which ToJson writes as
 * the discriminator beside the fields.
 */
#include "profile/progress/ProfileProgressData.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "profile/progress/ProgressDocuments.h"

#include <algorithm>

namespace Quarn::Pellando {
namespace {

using Registry = Engine::TypeRegistry<ProfileProgressData>;

// Initialised for its side effect, which is to register the listed classes; Type and ToJson depend
// on these entries.
[[maybe_unused]] const bool registered = [] {
    ForEachProgressDocument([]<class Document> { Registry::Add<Document>(Engine::ShortTypeName<Document>()); });
    return true;
}();

}  // namespace

std::shared_ptr<ProfileProgressData> ProfileProgressData::FromJson(const Engine::Json& json) {
    std::shared_ptr<ProfileProgressData> document;
    Engine::ReadJson(json, document);
    // Callers get a document or an exception, not a null pointer.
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

bool ProfileProgressData::KeepWithin(std::string_view key, int& value, int min, int max) const {
    // For a range of 0 to 10, a value of 12 becomes 10 and the result is true. min must not exceed
    // max, as std::clamp requires.
    const int kept = std::clamp(value, min, max);
    if (kept == value) {
        return false;
    }
    Engine::Log::Warning("The progress section {} holds {} {}, out of its range, and takes {} instead", Type(), key,
                         value, kept);
    value = kept;
    return true;
}

bool ProfileProgressData::KeepWithin(std::string_view key, Velto::Common::ObservablePropertyInt& value, int min,
                                     int max) const {
    // Works on a copy, so that SetValue is called only when the value had to move.
    int kept = value;
    if (!KeepWithin(key, kept, min, max)) {
        return false;
    }
    value.SetValue(kept);
    return true;
}

}  // namespace Quarn::Pellando
