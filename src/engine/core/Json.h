#pragma once

#include <nlohmann/json_fwd.hpp>

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

using Json = nlohmann::ordered_json;

class Resources;

/// Text that is not JSON, or JSON of the wrong shape. The message gives source, place and cause.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    JsonError(const std::string& message, std::vector<std::string> place)
        : runtime_error(message), place(std::move(place)) {}

    /// The keys from the source's root to the value at fault, an item of a list by its index; none when the fault is
    /// the root's. Unknown for text that is not JSON.
    std::optional<std::vector<std::string>> place;
};

/// What a reader knows of the document that it walks.
struct JsonSource {
    const Json& root;
    std::string name = {};

    /// Assets are strict: an unknown key is an error and a list replaces its default. Stored documents and
    /// answers are not: unknown keys are ignored and a list's items follow those that were there.
    bool strict = false;

    /// The scene object whose template is being read, for references by name.
    std::any owner = {};

    /// The content that the document belongs to, which its resource paths name. Only content has one.
    Resources* resources = nullptr;
};

/// A view of one JSON value. It spares the mapping templates, and so most files, the JSON library's header.
class JsonReader {
public:
    explicit JsonReader(const JsonSource& source) : JsonReader(source, source.root) {}
    JsonReader(const JsonSource& source, const Json& value) : source(&source), value(&value) {}

    bool IsNull() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    // Each of these fails on a value of another kind.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsString() const;
    std::vector<JsonReader> Items() const;
    std::vector<std::pair<std::string_view, JsonReader>> Members() const;
    std::optional<JsonReader> Find(std::string_view key) const;
    JsonReader At(std::string_view key) const;

    /// In a strict source, fails on a key that is neither in the list nor starts with `$`.
    void RejectUnknownKeys(std::span<const std::string_view> known) const;

    [[noreturn]] void Fail(std::string_view cause) const;

    const Json& Raw() const { return *value; }
    const JsonSource& Source() const { return *source; }

private:
    void Expect(bool holds, std::string_view kind) const;

    const JsonSource* source;
    const Json* value;
};

/// Fills one JSON value. Finish a member or an item before starting the next.
class JsonWriter {
public:
    explicit JsonWriter(Json& value) : value(&value) {}

    void SetNull() const;
    void SetBool(bool flag) const;
    void SetInteger(std::int64_t number) const;
    void SetNumber(float number) const;
    void SetNumber(double number) const;
    void SetString(std::string_view text) const;
    void SetRaw(const Json& json) const;

    /// These two keep what is there if it is already of that kind.
    void BeginObject() const;
    void BeginArray() const;
    JsonWriter Member(std::string_view key) const;
    JsonWriter AddItem() const;

private:
    Json* value;
};

std::shared_ptr<Json> MakeJson();
std::shared_ptr<Json> CopyJson(const Json& json);
std::shared_ptr<Json> ParseJson(std::string_view text, std::string_view sourceName = {});

/// On one line, unless an indent is given.
std::string FormatJson(const Json& json, int indent = -1);

}  // namespace Engine
