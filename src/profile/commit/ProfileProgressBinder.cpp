#include "profile/commit/ProfileProgressBinder.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "profile/progress/ProgressDocuments.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

namespace Quarn::Pellando {
namespace {

using Engine::Json;
using Velto::Backend::ProfileProgress;
using Place = std::vector<std::string>;

/// Null when the section is missing, malformed or the document of another class.
std::shared_ptr<ProfileProgressData> TryRead(const ProfileProgress& progress, std::string_view type) {
    const Json* section = progress.Find(type);
    try {
        const auto document = section ? ProfileProgressData::FromJson(*section) : nullptr;
        return document && document->Type() == type ? document : nullptr;
    } catch (const Engine::JsonError&) {
        return nullptr;
    }
}

/// The first null in `stored` that the document wrote back as something else: it read it as its default, where the
/// player had a value. Only an optional value may be null.
std::optional<Place> DefaultedNull(const Json& stored, const Json& written, Place& place) {
    if (stored.is_null()) {
        return written.is_null() ? std::nullopt : std::optional(place);
    }
    const auto inner = [&](const std::string& key, const Json& storedMember, const Json& writtenMember) {
        place.push_back(key);
        auto found = DefaultedNull(storedMember, writtenMember, place);
        place.pop_back();
        return found;
    };
    if (stored.is_object() && written.is_object()) {
        for (const auto& [key, member] : stored.items()) {
            if (const auto counterpart = written.find(key); counterpart != written.end()) {
                if (auto found = inner(key, member, *counterpart)) {
                    return found;
                }
            }
        }
    } else if (stored.is_array() && written.is_array()) {
        for (std::size_t index = 0; index < std::min(stored.size(), written.size()); ++index) {
            if (auto found = inner(std::to_string(index), stored[index], written[index])) {
                return found;
            }
        }
    }
    return std::nullopt;
}

/// Where the section has a value that its document cannot take, if it has one: empty when that is the whole.
std::optional<Place> FaultIn(const Json& section) {
    try {
        const auto document = ProfileProgressData::FromJson(section);
        Place place;
        return DefaultedNull(section, *document->ToJson(), place);
    } catch (const Engine::JsonError& error) {
        return error.place.value_or(Place());
    }
}

/// The member that holds the place: a list counts as one value, since its items have no place of their own in
/// another copy.
Place MemberAt(const Json& section, const Place& place) {
    Place member;
    const Json* value = &section;
    for (const std::string& key : place) {
        if (!value->is_object() || !value->contains(key)) {
            break;
        }
        member.push_back(key);
        value = &(*value)[key];
    }
    return member;
}

/// The value at the place, as `MemberAt` gives it, or null when the copy has none there.
template <class CopyOfJson>
CopyOfJson* Find(CopyOfJson& copy, std::span<const std::string> place) {
    CopyOfJson* value = &copy;
    for (const std::string& key : place) {
        if (!value->is_object() || !value->contains(key)) {
            return nullptr;
        }
        value = &(*value)[key];
    }
    return value;
}

struct Stand {
    const Json* section;
    std::string_view name;
};

/// The section with each value that its document cannot take replaced by that of the first stand-in that has
/// another value there, or else left out, so that the document's own default holds. Each is warned of once.
/// Null when the section as a whole cannot be read.
std::shared_ptr<Json> Mend(std::string_view type, const Json& section, std::span<const Stand> stands) {
    if (!section.is_object()) {
        return nullptr;
    }
    auto mended = Engine::CopyJson(section);
    std::vector<std::pair<Place, std::string_view>> outcomes;  // in the order found
    const auto note = [&](const Place& place, std::string_view outcome) {
        const auto known = std::ranges::find(outcomes, place, &std::pair<Place, std::string_view>::first);
        if (known == outcomes.end()) {
            outcomes.emplace_back(place, outcome);
        } else {
            known->second = outcome;
        }
    };
    if (const auto discriminator = mended->find(ProfileProgressData::JsonDiscriminator);
        discriminator == mended->end() || *discriminator != type) {
        (*mended)[ProfileProgressData::JsonDiscriminator] = type;
        note({std::string(ProfileProgressData::JsonDiscriminator)}, "its own name");
    }

    std::map<Place, std::size_t> standsTried;
    // Each turn takes the next stand-in at a place or removes a member, so this ends; the bound is for safety.
    for (int turn = 0; turn < 10'000; ++turn) {
        const auto fault = FaultIn(*mended);
        if (!fault) {
            for (const auto& [place, outcome] : outcomes) {
                Engine::Log::Warning("The progress section {} holds an unreadable {}, and takes {} instead", type,
                                     fmt::join(place, "/"), outcome);
            }
            return mended;
        }
        const Place place = MemberAt(*mended, *fault);
        if (place.empty()) {
            return nullptr;
        }
        Json& parent = *Find(*mended, std::span(place).first(place.size() - 1));
        Json& value = parent[place.back()];
        std::size_t& next = standsTried[place];
        for (; next < stands.size(); ++next) {
            if (const Json* other = Find(*stands[next].section, place); other && *other != value) {
                break;
            }
        }
        if (next < stands.size()) {
            value = *Find(*stands[next].section, place);
            note(place, stands[next++].name);
        } else {
            parent.erase(place.back());
            note(place, "its default");
        }
    }
    return nullptr;
}

}  // namespace

void ProfileProgressBinder::FillMissingSections(ProfileProgress& progress, const ProfileProgress& startProgress,
                                                const ProfileProgress* deviceProgress) {
    const bool isNew = progress.Sections().empty();
    for (const auto& [type, start] : startProgress.Sections()) {
        if (const Json* section = progress.Find(type); section && !FaultIn(*section) && TryRead(progress, type)) {
            continue;
        }
        std::vector<Stand> stands;
        if (const Json* own = deviceProgress ? deviceProgress->Find(type) : nullptr) {
            stands.push_back({own, "the device's value"});
        }
        stands.push_back({start.get(), "a new player's value"});
        if (const Json* section = progress.Find(type); auto mended = section ? Mend(type, *section, stands) : nullptr) {
            progress.Set(type, std::move(mended));
            continue;
        }
        if (!isNew) {
            Engine::Log::Warning("The progress section {} is missing or unreadable, and starts afresh", type);
        }
        progress.Set(type, start);
    }
}

void ProfileProgressBinder::BindProgress(ProfileProgress& progress, Engine::Container& project) {
    ForEachProgressDocument([&]<class Document> {
        constexpr std::string_view Type = Engine::ShortTypeName<Document>();
        auto document = std::static_pointer_cast<Document>(TryRead(progress, Type));
        if (!document) {
            Engine::Log::Warning("The start progress has no readable section {}", Type);
            document = std::make_shared<Document>();
        } else if (document->BringIntoRange()) {
            // The map is what is stored and uploaded: it takes the values as they now are.
            progress.Set(Type, document->ToJson());
        }
        project.BindInstance(std::move(document));
    });
}

}  // namespace Quarn::Pellando
