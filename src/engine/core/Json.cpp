/*
 * Gives the rest of the engine a narrow way to read, write, parse and print JSON without the
 * library's header. A reader is a pair of pointers, to the source and to one value in its tree, so
 * both must outlive it and the tree must not change meanwhile. Accessors check the kind through
 * `Expect`, which ends in `Fail`; that searches the tree for the value to name its place. Writers
 * point into the tree they fill in the same way.
 */
#include "engine/core/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

namespace Engine {
namespace {

// Copying and printing JSON recurse, so outside text must not nest without limit.
constexpr int MaxDepth = 200;

/// Readers carry no path, which keeps them cheap; it is looked for only when something is wrong. The keys come
/// last to first.
std::optional<std::vector<std::string>> PathTo(const Json& from, const Json* target) {
    // Compared by address, since an equal value may stand elsewhere in the document.
    if (&from == target) {
        return std::vector<std::string>();
    }
    if (from.is_structured()) {
        for (const auto& member : from.items()) {
            if (auto rest = PathTo(member.value(), target)) {
                // Keys are added on the way back up: for the 2 in {"a": [1, 2]} the result is "1",
                // then "a".
                rest->push_back(member.key());
                return rest;
            }
        }
    }
    return std::nullopt;
}

std::string NameOrDefault(std::string_view sourceName) {
    return std::string(sourceName.empty() ? "JSON" : sourceName);
}

}  // namespace

bool JsonReader::IsNull() const {
    return value->is_null();
}

bool JsonReader::IsNumber() const {
    return value->is_number();
}

bool JsonReader::IsString() const {
    return value->is_string();
}

bool JsonReader::IsArray() const {
    return value->is_array();
}

bool JsonReader::IsObject() const {
    return value->is_object();
}

bool JsonReader::AsBool() const {
    Expect(value->is_boolean(), "true or false");
    return value->get<bool>();
}

std::int64_t JsonReader::AsInteger() const {
    const double number = AsNumber();
    // 3.0 passes and 3.5 does not. From 2^63 on a double no longer fits the result, so the size is
    // checked before converting; the lowest integer, -2^63, reaches that limit exactly and passes
    // by its type.
    Expect(number == std::trunc(number) &&
               (std::abs(number) < 0x1p63 || value->type() == Json::value_t::number_integer),
           "a whole number");
    return value->get<std::int64_t>();
}

double JsonReader::AsNumber() const {
    Expect(IsNumber(), "a number");
    return value->get<double>();
}

const std::string& JsonReader::AsString() const {
    Expect(IsString(), "a text");
    return value->get_ref<const std::string&>();
}

std::vector<JsonReader> JsonReader::Items() const {
    Expect(IsArray(), "a list");
    std::vector<JsonReader> items;
    items.reserve(value->size());
    for (const Json& item : *value) {
        items.emplace_back(*source, item);
    }
    return items;
}

// The keys are views into the document, not copies.
std::vector<std::pair<std::string_view, JsonReader>> JsonReader::Members() const {
    Expect(IsObject(), "an object");
    std::vector<std::pair<std::string_view, JsonReader>> members;
    for (const auto& [key, member] : value->get_ref<const Json::object_t&>()) {
        // In a strict source a null member counts as absent, and `$` keys are kept from the
        // callers.
        if (!source->strict || !(member.is_null() || key.starts_with('$'))) {
            members.emplace_back(key, JsonReader(*source, member));
        }
    }
    return members;
}

std::optional<JsonReader> JsonReader::Find(std::string_view key) const {
    Expect(IsObject(), "an object");
    for (const auto& [name, member] : value->get_ref<const Json::object_t&>()) {
        // Strict sources treat null as not there, so `At` reports such a member as missing.
        if (name == key && !(source->strict && member.is_null())) {
            return JsonReader(*source, member);
        }
    }
    return std::nullopt;
}

JsonReader JsonReader::At(std::string_view key) const {
    const auto member = Find(key);
    if (!member) {
        Fail(fmt::format("\"{}\" is missing", key));
    }
    return *member;
}

void JsonReader::RejectUnknownKeys(std::span<const std::string_view> known) const {
    Expect(IsObject(), "an object");
    if (source->strict) {
        // `Members` has already left out the `$` keys, so they need no place in `known`.
        for (const auto& [key, member] : Members()) {
            if (std::ranges::find(known, key) == known.end()) {
                member.Fail(fmt::format("unknown field; there are: {}", fmt::join(known, ", ")));
            }
        }
    }
}

void JsonReader::Fail(std::string_view cause) const {
    auto place = PathTo(source->root, value);
    std::string path;
    if (place) {
        // `PathTo` gives the innermost key first; turned round, "1" and "a" become "/a/1". The
        // root has no keys and is shown as "/".
        std::ranges::reverse(*place);
        for (const std::string& key : *place) {
            path += "/" + key;
        }
    }
    const std::string message =
        fmt::format("{} at {}: {}", NameOrDefault(source->name), path.empty() ? "/" : path, cause);
    // A value that is not in the source's tree has no place, which differs from the empty list
    // that stands for the root.
    throw place ? JsonError(message, std::move(*place)) : JsonError(message);
}

void JsonReader::Expect(bool holds, std::string_view kind) const {
    if (!holds) {
        Fail(fmt::format("expected {}, found {}", kind, value->type_name()));
    }
}

void JsonWriter::SetNull() const {
    *value = nullptr;
}

void JsonWriter::SetBool(bool flag) const {
    *value = flag;
}

void JsonWriter::SetInteger(std::int64_t number) const {
    *value = number;
}

void JsonWriter::SetNumber(float number) const {
    // By way of its shortest text, or 0.1f would be written as 0.10000000149011612.
    const std::string text = fmt::to_string(number);
    // 0.1f prints as "0.1", which is read back as the double nearest to 0.1. Should reading fail,
    // `from_chars` leaves the plain widened value.
    double widened = number;
    std::from_chars(text.data(), text.data() + text.size(), widened);
    *value = widened;
}

void JsonWriter::SetNumber(double number) const {
    *value = number;
}

void JsonWriter::SetString(std::string_view text) const {
    *value = text;
}

void JsonWriter::SetRaw(const Json& json) const {
    *value = json;
}

void JsonWriter::BeginObject() const {
    // A fresh value is null and becomes an object here; an existing object keeps its members,
    // which later writes replace or add to.
    if (!value->is_object()) {
        *value = Json::object();
    }
}

void JsonWriter::BeginArray() const {
    if (!value->is_array()) {
        *value = Json::array();
    }
}

JsonWriter JsonWriter::Member(std::string_view key) const {
    // A key that is not there is added as null. Members lie in a vector, so adding one may move
    // the others and leave writers for them dangling.
    return JsonWriter((*value)[std::string(key)]);
}

JsonWriter JsonWriter::AddItem() const {
    // Growing the list may move its items, which ends the use of writers for earlier ones.
    return JsonWriter(value->emplace_back());
}

std::shared_ptr<Json> MakeJson() {
    return std::make_shared<Json>();
}

std::shared_ptr<Json> CopyJson(const Json& json) {
    return std::make_shared<Json>(json);
}

std::shared_ptr<Json> ParseJson(std::string_view text, std::string_view sourceName) {
    // The parser calls this as it goes, so deep nesting stops the parse early. `JsonError` is not
    // one of the library's exceptions and passes the handler below unchanged.
    const auto limitDepth = [&](int depth, Json::parse_event_t, Json&) {
        if (depth > MaxDepth) {
            throw JsonError(NameOrDefault(sourceName) + ": nested too deeply");
        }
        return true;
    };
    try {
        return std::make_shared<Json>(Json::parse(text, limitDepth));
    } catch (const Json::exception& error) {
        // The library's messages open with a bracketed tag and a space; the text after that first
        // space is kept. Without a space, `npos + 1` wraps to 0 and the whole message stays.
        const std::string_view message = error.what();
        throw JsonError(fmt::format("{}: {}", NameOrDefault(sourceName), message.substr(message.find(' ') + 1)));
    }
}

std::string FormatJson(const Json& json, int indent) {
    // Text that is not valid UTF-8 gets replacement characters, where the default handler would
    // throw; other non-ASCII letters are printed as they are.
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Engine
