#pragma once

namespace Quarn::Pellando {

/// Sends the player to the store for a newer version.
class IUpdateWindow {
public:
    virtual ~IUpdateWindow() = default;
    virtual void Init(bool allowUpdateLater) = 0;
};

}  // namespace Quarn::Pellando
