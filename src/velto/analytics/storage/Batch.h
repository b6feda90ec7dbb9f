#pragma once

#include "engine/core/JsonMapping.h"
#include "velto/analytics/AnalyticsEvent.h"

#include <memory>
#include <vector>

namespace Velto::Analytics {

/// Events that travel to the collector in one request. Its id lets the collector recognise a resend.
struct Batch {
    enum class Status { Ok, InProgress, Failed };

    /// A batch from the text of its file. Where that is one event a line, a line that is torn is left out.
    static Batch FromStored(std::string id, std::string text);

    bool HasAny() const { return !events.empty(); }

    /// The body of its request.
    std::string ToJson() const;

    /// The text of its file.
    std::string ToCompactJson() const;

    std::string id;
    std::string sendTime;  // Unix seconds; empty until it is first posted
    std::vector<std::shared_ptr<AnalyticsEvent>> events;
    std::string content;  // of a batch that came from disk, which is posted as it was stored
    Status status = Status::Ok;

    static constexpr Engine::JsonKey JsonKeys[] = {{"sendTime", "send_time"}};
    ENGINE_FIELDS(Batch, (), id, sendTime, events);
};

}  // namespace Velto::Analytics
