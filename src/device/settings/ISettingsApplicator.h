#pragma once

#include <map>

namespace Quarn::Pellando {

enum class GameSettingType;

/// Makes the device follow the player's on/off settings. Storing them is the caller's business.
class ISettingsApplicator {
public:
    virtual ~ISettingsApplicator() = default;

    virtual void ApplySetting(GameSettingType type, bool value) = 0;
    virtual void ApplyMultipleSettings(const std::map<GameSettingType, bool>& settings) = 0;
};

}  // namespace Quarn::Pellando
