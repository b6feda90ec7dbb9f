#pragma once

#include "profile/progress/ProfileProgressData.h"

namespace Quarn::Pellando {

/// What the backend is told about the device.
class ProfileInfo : public ProfileProgressData {
public:
    std::string apiVersion;  // the application's version
    std::string deviceModel;
    std::string referral;
    std::string country;

    ENGINE_FIELDS(ProfileInfo, (), apiVersion, deviceModel, referral, country);
};

}  // namespace Quarn::Pellando
