/*
 * Converts values to and from JSON along a route chosen at compile time: a type's own `ReadJson`
 * or `WriteJson` member wins, and otherwise the matching `JsonMapping` specialisation runs.
 * Containers, optionals and described classes call the same free functions for their parts, which
 * is how nested types resolve. The text functions add parsing and formatting around this.
 * Specialisations differ on null: numbers, maps and described classes keep what they hold, while
 * strings, optionals and vectors are emptied.
 */
#pragma once

#include "engine/core/Describe.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

#include <map>
#include <utility>

// Maps values to and from JSON. Reading fills a value in place: what the JSON leaves out stays as it was.
//
// A class takes part through `ENGINE_FIELDS`, and may also have:
//   static constexpr JsonKey JsonKeys[] = {{"id", "_id"}};    keys that differ from the field's name
//   void AfterRead();                                         runs once its fields are read
//   void ReadJson(const JsonReader&);                         in place of the field list; they
//   void WriteJson(const JsonWriter&) const;                  can call ReadFields and WriteFields
// Any other type specialises `JsonMapping`. For class hierarchies see TypeRegistry.h.

namespace Engine {

struct JsonKey {
    std::string_view field;
    std::string_view key;
};

/// Enumerations are read from names or numbers. They are written as numbers unless this is specialised.
template <class E>
inline constexpr bool WritesEnumName = false;

// Declared without a body, so a type that has neither a specialisation nor its own members fails
// to compile where it is read or written.
template <class T>
struct JsonMapping;

template <class T>
void ReadJson(const JsonReader& in, T& value) {
    // A member `ReadJson` may call `ReadFields` on itself without looping back here, because
    // `ReadFields` dispatches on the fields and not on the whole value.
    if constexpr (requires { value.ReadJson(in); }) {
        value.ReadJson(in);
    } else {
        JsonMapping<T>::Read(in, value);
    }
}

template <class T>
void WriteJson(const JsonWriter& out, const T& value) {
    if constexpr (requires { value.WriteJson(out); }) {
        value.WriteJson(out);
    } else {
        JsonMapping<T>::Write(out, value);
    }
}

template <class T>
T ReadJson(const JsonReader& in) {
    // Starts from a value-initialised `T`, so what the JSON leaves out has the type's defaults.
    T value{};
    ReadJson(in, value);
    return value;
}

template <class T>
void ReadJson(const Json& json, T& value) {
    const JsonSource source{json};
    ReadJson(JsonReader(source), value);
}

template <class T>
void ReadJsonText(std::string_view text, T& value) {
    // The temporary that `ParseJson` returns lives until the end of this expression, and so
    // through the whole read.
    ReadJson(*ParseJson(text), value);
}

template <class T>
T FromJsonText(std::string_view text) {
    T value{};
    ReadJsonText(text, value);
    return value;
}

template <class T>
std::string ToJsonText(const T& value, int indent = -1) {
    const auto json = MakeJson();
    WriteJson(JsonWriter(*json), value);
    return FormatJson(*json, indent);
}

namespace Detail {

// The first entry that names the field wins, and a field without an entry is its own key: with
// {"id", "_id"}, "id" gives "_id" and "name" stays "name". The result is a view that owns nothing.
template <class T>
constexpr std::string_view KeyOf(std::string_view field) {
    if constexpr (requires { T::JsonKeys; }) {
        for (const JsonKey& entry : T::JsonKeys) {
            if (entry.field == field) {
                return entry.key;
            }
        }
    }
    return field;
}

std::optional<std::int64_t> ParseInteger(std::string_view text);
void ReadFloats(const JsonReader& in, std::span<float> values);

}  // namespace Detail

/// `otherKeys` are those that the caller reads itself.
template <Described T>
void ReadFields(const JsonReader& in, T& value, std::vector<std::string_view> otherKeys = {}) {
    // Null counts as nothing to read: the fields stay as they are and `AfterRead` does not run.
    if (in.IsNull()) {
        return;
    }
    // The discriminator is not one of the fields, so it has to be listed here or the check below
    // would count it as unknown.
    if constexpr (requires { T::JsonDiscriminator; }) {
        otherKeys.push_back(T::JsonDiscriminator);
    }
    ForEachField<T>([&](std::string_view field, auto pointer) {
        // The key is recorded whether or not the JSON has it. After the loop the list holds the
        // caller's keys and those of all fields, which is why the check for unknown keys comes
        // last.
        if (const auto member = in.Find(otherKeys.emplace_back(Detail::KeyOf<T>(field)))) {
            ReadJson(*member, value.*pointer);
        }
    });
    in.RejectUnknownKeys(otherKeys);
    // An exception from a field or from the key check skips this hook and leaves the value partly
    // read.
    if constexpr (requires { value.AfterRead(); }) {
        value.AfterRead();
    }
}

template <Described T>
void WriteFields(const JsonWriter& out, const T& value) {
    out.BeginObject();
    ForEachField<T>(
        [&](std::string_view field, auto pointer) { WriteJson(out.Member(Detail::KeyOf<T>(field)), value.*pointer); });
}

template <Described T>
struct JsonMapping<T> {
    static void Read(const JsonReader& in, T& value) { ReadFields(in, value); }
    static void Write(const JsonWriter& out, const T& value) { WriteFields(out, value); }
};

template <class T>
requires std::is_arithmetic_v<T>
struct JsonMapping<T> {
    static void Read(const JsonReader& in, T& value) {
        if (in.IsNull()) {
            return;
        }
        if constexpr (std::same_as<T, bool>) {
            value = in.AsBool();
        } else if constexpr (std::floating_point<T>) {
            value = static_cast<T>(in.AsNumber());
        } else if (std::in_range<T>(in.AsInteger())) {
            value = static_cast<T>(in.AsInteger());
        } else {
            in.Fail("the number is out of range");
        }
    }

    static void Write(const JsonWriter& out, T value) {
        if constexpr (std::same_as<T, bool>) {
            out.SetBool(value);
        } else if constexpr (std::floating_point<T>) {
            out.SetNumber(value);
        } else {
            out.SetInteger(static_cast<std::int64_t>(value));
        }
    }
};

template <DescribedEnum E>
struct JsonMapping<E> {
    static void Read(const JsonReader& in, E& value) {
        if (!in.IsString()) {
            // Starts from the current value, because the arithmetic mapping leaves its target
            // alone on null; the enumeration then keeps what it had. A number is checked against
            // the range of the underlying type, not against the named members.
            auto number = static_cast<std::underlying_type_t<E>>(value);
            ReadJson(in, number);
            value = static_cast<E>(number);
        } else if (const auto member = ParseEnum<E>(in.AsString())) {
            value = *member;
        } else {
            in.Fail("\"" + in.AsString() + "\" is no " + std::string(ShortTypeName<E>()));
        }
    }

    static void Write(const JsonWriter& out, E value) {
        // `Read` takes both forms, so specialising `WritesEnumName` for a type leaves JSON with
        // its numbers readable.
        WritesEnumName<E> ? out.SetString(EnumName(value)) : out.SetInteger(static_cast<std::int64_t>(value));
    }
};

template <>
struct JsonMapping<std::string> {
    // An explicit null empties the string, whereas a missing key never gets here from `ReadFields`
    // and leaves it alone.
    static void Read(const JsonReader& in, std::string& value) { value = in.IsNull() ? "" : in.AsString(); }
    static void Write(const JsonWriter& out, const std::string& value) { out.SetString(value); }
};

template <std::same_as<Json> T>
struct JsonMapping<T> {
    static void Read(const JsonReader& in, T& value) { value = in.Raw(); }
    static void Write(const JsonWriter& out, const T& value) { out.SetRaw(value); }
};

template <class T>
struct JsonMapping<std::optional<T>> {
    static void Read(const JsonReader& in, std::optional<T>& value) {
        // A value that is present is read in place, so an object naming only some fields keeps the
        // others. An empty optional first gets a default `T` to fill.
        in.IsNull() ? value.reset() : ReadJson(in, value ? *value : value.emplace());
    }
    static void Write(const JsonWriter& out, const std::optional<T>& value) {
        value ? WriteJson(out, *value) : out.SetNull();
    }
};

template <class T>
struct JsonMapping<std::vector<T>> {
    static void Read(const JsonReader& in, std::vector<T>& values) {
        // Unless the source is strict, items are added to those already there: [1, 2] read over a
        // vector holding 0 gives 0, 1, 2, but 1, 2 when strict.
        if (in.Source().strict || in.IsNull()) {
            values.clear();
        }
        if (!in.IsNull()) {
            for (const JsonReader& item : in.Items()) {
                values.push_back(ReadJson<T>(item));
            }
        }
    }

    static void Write(const JsonWriter& out, const std::vector<T>& values) {
        out.BeginArray();
        for (const T& value : values) {
            WriteJson(out.AddItem(), value);
        }
    }
};

namespace Detail {

/// The key of an object's member: a text, a whole number, or an enumeration by name.
template <class Key>
struct MemberKey {
    static Key Parse(std::string_view text, const JsonReader& place) {
        if constexpr (std::same_as<Key, std::string>) {
            return Key(text);
        } else {
            // Names are tried first, and text that is no name falls through to the number below,
            // so an enumeration key may also be written as "2".
            if constexpr (std::is_enum_v<Key>) {
                if (const auto member = ParseEnum<Key>(text)) {
                    return *member;
                }
            }
            if (const auto number = ParseInteger(text)) {
                return static_cast<Key>(*number);
            }
            // Nothing is left to return after this, so `Fail` must not come back.
            place.Fail("the key is no " + std::string(ShortTypeName<Key>()));
        }
    }

    static std::string Format(const Key& key) {
        if constexpr (std::is_enum_v<Key>) {
            return EnumName(key);
        } else if constexpr (std::integral<Key>) {
            return std::to_string(key);
        } else {
            return key;
        }
    }
};

}  // namespace Detail

/// Keys are texts, whole numbers, or enumerations by name.
template <class Key, class T, class Compare>
struct JsonMapping<std::map<Key, T, Compare>> {
    static void Read(const JsonReader& in, std::map<Key, T, Compare>& values) {
        if (!in.IsNull()) {
            for (const auto& [key, member] : in.Members()) {
                // Indexing creates a missing entry and reads into an existing one, so the JSON is
                // merged into the map: {"b": 3} read over a = 1, b = 2 leaves a = 1, b = 3. A
                // caller that wants a replacement must clear the map first.
                ReadJson(member, values[Detail::MemberKey<Key>::Parse(key, member)]);
            }
        }
    }

    static void Write(const JsonWriter& out, const std::map<Key, T, Compare>& values) {
        out.BeginObject();
        for (const auto& [key, value] : values) {
            WriteJson(out.Member(Detail::MemberKey<Key>::Format(key)), value);
        }
    }
};

/// An object whose members keep the order in which they are written, with keys as a map's.
template <class Key, class T>
struct JsonMapping<std::vector<std::pair<Key, T>>> {
    static void Read(const JsonReader& in, std::vector<std::pair<Key, T>>& values) {
        // Unlike the map above, the list is replaced, strict or not: appending does not look for
        // an equal key, so old pairs would remain beside the new ones.
        values.clear();
        if (!in.IsNull()) {
            for (const auto& [key, member] : in.Members()) {
                values.emplace_back(Detail::MemberKey<Key>::Parse(key, member), ReadJson<T>(member));
            }
        }
    }

    static void Write(const JsonWriter& out, const std::vector<std::pair<Key, T>>& values) {
        out.BeginObject();
        for (const auto& [key, value] : values) {
            WriteJson(out.Member(Detail::MemberKey<Key>::Format(key)), value);
        }
    }
};

/// A list of numbers; a single number stands for all of them.
template <glm::length_t Size, class T>
struct JsonMapping<glm::vec<Size, T>> {
    static void Read(const JsonReader& in, glm::vec<Size, T>& value) {
        // Components are read as floats whatever `T` is, and the cast below cuts off the fraction
        // for an integer vector: [1.9, 2] becomes 1, 2.
        std::array<float, Size> numbers{};
        Detail::ReadFloats(in, numbers);
        for (glm::length_t i = 0; i < Size; ++i) {
            value[i] = static_cast<T>(numbers[static_cast<std::size_t>(i)]);
        }
    }

    static void Write(const JsonWriter& out, const glm::vec<Size, T>& value) {
        out.BeginArray();
        for (glm::length_t i = 0; i < Size; ++i) {
            // Each component uses the mapping of its own type, so an integer vector is written
            // with integers. The single-number form is only read, not written.
            WriteJson(out.AddItem(), value[i]);
        }
    }
};

/// Degrees about x, y and z; a single number turns about z.
template <>
struct JsonMapping<Quat> {
    // There is no `Write`, so writing a class that has a field of this type does not compile
    // unless the class writes itself.
    static void Read(const JsonReader& in, Quat& value);
};

/// "#RRGGBB" or "#RRGGBBAA".
template <>
struct JsonMapping<Color> {
    static void Read(const JsonReader& in, Color& value);
};

// Gives nullopt for any other form and leaves the reaction to the caller; the mapping above turns
// it into a failed read.
std::optional<Color> ParseColor(std::string_view text);

}  // namespace Engine
