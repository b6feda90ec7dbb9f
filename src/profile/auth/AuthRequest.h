#pragma once

#include "profile/auth/AuthTokenProviders.h"
#include "velto/backend/profile/ProfileServerData.h"

#include <functional>

namespace Quarn::Pellando {

struct AuthResult {
    Velto::Backend::LoginResponse loginResponse;  // always has a profile
    bool isNew = false;                           // the profile was registered during this attempt
};

/// One attempt to authenticate, as its caller sees it. Each callback runs at most once.
class AuthRequest {
public:
    using OnSuccess = std::function<void(const AuthResult&)>;
    using OnFail = std::function<void(const std::exception_ptr&)>;

    AuthRequest(OnSuccess onSuccess, OnFail onFail, std::shared_ptr<IAuthTokenProvider> customTokenProvider = nullptr)
        : customTokenProvider(std::move(customTokenProvider)), onSuccess(std::move(onSuccess)),
          onFail(std::move(onFail)) {}

    /// Nothing unless the request brings its own tokens.
    std::optional<std::vector<Velto::Backend::VendorToken>> TryGetTokens() const {
        return customTokenProvider ? std::optional(customTokenProvider->GetAllTokens()) : std::nullopt;
    }

    std::optional<Velto::Backend::VendorToken> TryGetToken() const {
        return customTokenProvider ? std::optional(customTokenProvider->GetMainToken()) : std::nullopt;
    }

    void MarkNew() { isNew = true; }

    void Success(Velto::Backend::LoginResponse response) {
        if (const OnSuccess callback = std::exchange(onSuccess, nullptr)) {
            callback({std::move(response), isNew});
        }
    }

    void Fail(const std::exception_ptr& error) {
        if (const OnFail callback = std::exchange(onFail, nullptr)) {
            callback(error);
        }
    }

private:
    std::shared_ptr<IAuthTokenProvider> customTokenProvider;
    OnSuccess onSuccess;
    OnFail onFail;
    bool isNew = false;
};

}  // namespace Quarn::Pellando
