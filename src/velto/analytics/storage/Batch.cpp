/*
 * Turns the text of a batch file back into a batch, and a batch into text. Text that is already an
 * object with "events" is kept word for word in `content`; other text is read as one event a line
 * and wrapped into such an object. Both writers return `content` if there is any, and otherwise
 * serialise the fields.
 */
#include "velto/analytics/storage/Batch.h"

#include "engine/core/TypeRegistry.h"

#include <fmt/format.h>

#include <sstream>

namespace Velto::Analytics {

namespace {

bool IsObjectWith(std::string_view key, std::string_view text) {
    try {
        const auto json = Engine::ParseJson(text);
        const Engine::JsonSource source{*json};
        const Engine::JsonReader root(source);
        return root.IsObject() && root.Find(key);
    } catch (const Engine::JsonError&) {
        return false;
    }
}

}  // namespace

Batch Batch::FromStored(std::string id, std::string text) {
    Batch batch{.id = std::move(id)};
    if (IsObjectWith("events", text)) {
        batch.content = std::move(text);
        return batch;
    }

    std::vector<std::string> whole;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (IsObjectWith("type", line)) {
            whole.push_back(line);
        }
    }
    // Lines `{"type":"a"}` and `{"ty` under id 7 give `{ "id":"7", "events": [{"type":"a"}]}`.
    // With no whole line, `content` stays empty.
    if (!whole.empty()) {
        batch.content = fmt::format(R"({{ "id":"{}", "events": [{}]}})", batch.id, fmt::join(whole, ","));
    }
    return batch;
}

std::string Batch::ToJson() const {
    return content.empty() ? Engine::ToJsonText(*this, 2) : content;
}

std::string Batch::ToCompactJson() const {
    return content.empty() ? Engine::ToJsonText(*this) : content;
}

}  // namespace Velto::Analytics
