#include "profile/auth/AuthTokenProviders.h"

#include "engine/scene/Component.h"
#include "profile/local/AuthLocalData.h"
#include "velto/backend/BackendConfig.h"

namespace Quarn::Pellando {

using Velto::Backend::VendorToken;

const std::string& DeviceAuthTokenProvider::GetAdId() const {
    return backendConfig->deviceId;
}

VendorToken DeviceAuthTokenProvider::GetDeviceToken() const {
    return {Velto::Backend::DeviceToken{.vendorId = GetAdId(), .adId = GetAdId()}};
}

std::vector<VendorToken> AppleAuthTokenProvider::GetAllTokens() const {
    std::vector<VendorToken> tokens;
    if (const auto* apple = authLocalData->TryGetValue<Velto::Backend::AppleIdToken>()) {
        tokens.push_back({*apple});
    }
    tokens.push_back(GetDeviceToken());
    return tokens;
}

/// Hides the Apple sign-in button, which this platform does not offer.
/// No template places it: it goes on the Apple sign-in button of a login window.
class AppleAuthButton : public Engine::Component {
    void Awake() override { SetActive(false); }

    ENGINE_FIELDS(AppleAuthButton, (Engine::Component));
};

ENGINE_COMPONENT(AppleAuthButton);

}  // namespace Quarn::Pellando
