#pragma once

#include "velto/analytics/AnalyticsEvent.h"

#include <fmt/format.h>

namespace Velto::Analytics {

/// The parameters that a reporter gathers for one event.
class ReportInfo {
public:
    /// Takes a text, a number, or a flag, which reads "True" or "False".
    template <class T>
    void SetValue(std::string key, const T& value) {
        if constexpr (std::same_as<T, bool>) {
            data.insert_or_assign(std::move(key), value ? "True" : "False");
        } else if constexpr (std::convertible_to<T, std::string_view>) {
            data.insert_or_assign(std::move(key), std::string(value));
        } else {
            data.insert_or_assign(std::move(key), fmt::to_string(value));
        }
    }

    bool RemoveValue(const std::string& key) { return data.erase(key) > 0; }

    AnalyticsEvent GenerateProp(std::string eventName) const { return {std::move(eventName), GetTimeStamp(), data}; }

private:
    Properties data;
};

}  // namespace Velto::Analytics
