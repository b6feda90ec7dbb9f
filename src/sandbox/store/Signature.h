#pragma once

#include "engine/core/Digest.h"

namespace Sandbox {

/// How the sandbox store signs a purchase, and so how the sandbox backend checks one. The key is no secret:
/// it guards no money, and lets a backend in another process know an altered receipt.
inline std::string SignatureOf(std::string_view purchase) {
    return Engine::ToBase64(Engine::HmacSha256("sandbox-store", purchase));
}

}  // namespace Sandbox
