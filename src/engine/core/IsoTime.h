#pragma once

#include "engine/core/Clock.h"
#include "engine/core/JsonMapping.h"

namespace Engine {

/// ISO 8601 to the second, followed by `suffix`: "2025-06-01T12:00:00Z".
std::string FormatIsoTime(UtcTime time, std::string_view suffix = "Z");

/// Takes a fraction of a second and an offset too. A time without an offset is UTC.
std::optional<UtcTime> ParseIsoTime(std::string_view text);

template <>
struct JsonMapping<UtcTime> {
    static void Read(const JsonReader& in, UtcTime& value);
    static void Write(const JsonWriter& out, UtcTime value) { out.SetString(FormatIsoTime(value)); }
};

}  // namespace Engine
