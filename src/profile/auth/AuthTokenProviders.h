#pragma once

#include "engine/inject/Injected.h"
#include "velto/backend/profile/VendorToken.h"

namespace Velto::Backend {
struct BackendConfig;
}

namespace Quarn::Pellando {

class AuthLocalData;

/// What the player logs in and registers with.
class IAuthTokenProvider {
public:
    virtual ~IAuthTokenProvider() = default;
    virtual Velto::Backend::VendorToken GetMainToken() const = 0;
    virtual std::vector<Velto::Backend::VendorToken> GetAllTokens() const = 0;
};

/// Knows the player by the device alone.
class DeviceAuthTokenProvider : public IAuthTokenProvider {
public:
    const std::string& GetAdId() const;
    Velto::Backend::VendorToken GetDeviceToken() const;

    Velto::Backend::VendorToken GetMainToken() const override { return GetDeviceToken(); }
    std::vector<Velto::Backend::VendorToken> GetAllTokens() const override { return {GetDeviceToken()}; }

private:
    Engine::Injected<Velto::Backend::BackendConfig> backendConfig;
};

/// Prefers a stored Apple sign-in to the device.
/// Not bound, as this platform has no Apple sign-in; where there is one, the profile installer would bind it in place
/// of the device's provider.
class AppleAuthTokenProvider : public DeviceAuthTokenProvider {
public:
    Velto::Backend::VendorToken GetMainToken() const override { return GetAllTokens().front(); }
    std::vector<Velto::Backend::VendorToken> GetAllTokens() const override;

private:
    Engine::Injected<AuthLocalData> authLocalData;
};

}  // namespace Quarn::Pellando
