#pragma once

#include "velto/analytics/ReportInfo.h"

namespace Quarn::Pellando {

/// Fills an event's parameters in one expression: `ReportInfoWrapper::Wrap().SetValue("a", 1).Unwrap()`.
class ReportInfoWrapper {
public:
    using ReportInfo = Velto::Analytics::ReportInfo;

    explicit ReportInfoWrapper(ReportInfo info) : reportInfo(std::move(info)) {}

    static ReportInfoWrapper Wrap() { return ReportInfoWrapper(ReportInfo()); }
    static ReportInfoWrapper Wrap(ReportInfo info) { return ReportInfoWrapper(std::move(info)); }

    /// Replaces an earlier value of the key.
    template <class T>
    ReportInfoWrapper& SetValue(std::string key, const T& value) {
        reportInfo.SetValue(std::move(key), value);
        return *this;
    }

    ReportInfo Unwrap() const { return reportInfo; }

private:
    ReportInfo reportInfo;
};

}  // namespace Quarn::Pellando
