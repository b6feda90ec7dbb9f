/*
 * Implements the parts of the mapping that need no template: whole-text number parsing, float
 * lists, and reading rotations and colours. Integer map keys and colours share one parser, so both
 * refuse text with anything left over.
 */
#include "engine/core/JsonMapping.h"

#include <fmt/format.h>

#include <charconv>

namespace Engine {
namespace {

template <class T>
std::optional<T> ParseWhole(std::string_view text, int base) {
    T value{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value, base);
    // Parsing stops at the first unusable character, so "12px" leaves `end` short of `last` and
    // gives nullopt, as do empty text and overflow.
    return error == std::errc() && end == last ? std::optional(value) : std::nullopt;
}

}  // namespace

std::optional<std::int64_t> Detail::ParseInteger(std::string_view text) {
    return ParseWhole<std::int64_t>(text, 10);
}

void Detail::ReadFloats(const JsonReader& in, std::span<float> values) {
    const auto items = in.IsNumber() ? std::vector(values.size(), in) : in.Items();
    if (items.size() != values.size()) {
        in.Fail(fmt::format("expected {} numbers", values.size()));
    }
    // One float is written per item, so the sizes must match by now; this relies on `Fail` not
    // returning.
    std::ranges::transform(items, values.begin(),
                           [](const JsonReader& item) { return static_cast<float>(item.AsNumber()); });
}

void JsonMapping<Quat>::Read(const JsonReader& in, Quat& value) {
    value = FromEuler(in.IsNumber() ? Vec3(0, 0, ReadJson<float>(in)) : ReadJson<Vec3>(in));
}

std::optional<Color> ParseColor(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    const auto bits = text.starts_with('#') ? ParseWhole<std::uint32_t>(text.substr(1), 16) : std::nullopt;
    if (!bits || (text.size() != 7 && !hasAlpha)) {
        return std::nullopt;
    }
    // "#FF8000" becomes 0xFF8000FF, whose bytes from the top give 1, 0.502, 0 and an opaque alpha
    // of 1.
    const std::uint32_t rgba = hasAlpha ? *bits : *bits << 8 | 0xFF;
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

void JsonMapping<Color>::Read(const JsonReader& in, Color& value) {
    const auto color = ParseColor(in.AsString());
    if (!color) {
        in.Fail("expected a colour, as #RRGGBB or #RRGGBBAA");
    }
    value = *color;
}

}  // namespace Engine
