/*
 * Stores a yes or no together with whether and when it was given, which keeps a refusal apart from
 * no answer yet.
 */
#pragma once

#include "engine/core/Describe.h"
#include "velto/common/time/TimeUtility.h"

namespace Velto::Common {

// Each value is a bit of its own, so several fit one number: 1 and 4 give 5.
enum class AgreementType : std::uint8_t { PrivacyPolicy = 1, TermsOfUse = 2, Idfa = 4 };

ENGINE_ENUM(AgreementType, PrivacyPolicy, TermsOfUse, Idfa);

/// The player's answer to one request for consent.
class Agreement {
public:
    // A later call replaces both the earlier answer and its time.
    void Sign(bool value) {
        sign = value;
        userAnswered = true;
        timestamp = TimeUtility::UnixTime();
    }

    bool HasUserAnswered() const { return userAnswered; }
    bool GetSign() const { return sign; }
    std::int64_t GetTimestamp() const { return timestamp; }

private:
    bool userAnswered = false;
    bool sign = false;
    std::int64_t timestamp = 0;  // Unix seconds

    ENGINE_FIELDS(Agreement, (), userAnswered, sign, timestamp);
};

}  // namespace Velto::Common
