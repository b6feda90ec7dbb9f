/*
 * Maps settings to on or off and tells a missing entry from one that is off: TryGetSetting answers
 * nullopt for the first and false for the second, while IsOn answers false for both.
 */
#pragma once

#include "foundation/settings/GameSettingType.h"
#include "profile/local/LocalDocument.h"

#include <map>

namespace Quarn::Pellando {

/// The player's on/off settings, all on at first.
class GameSettingsLocalData : public LocalDocument {
public:
    void OnGenerate() override {
        // Walks the enum's members, so a setting added there starts on without a change here.
        // Assigning also turns an existing false entry back to true.
        for (const auto& member : Engine::EnumMembers<GameSettingType>) {
            mainToggleSettings[member.first] = true;
        }
    }

    const std::map<GameSettingType, bool>& MainToggleSettings() const { return mainToggleSettings; }

    std::optional<bool> TryGetSetting(GameSettingType type) const {
        const auto found = mainToggleSettings.find(type);
        return found == mainToggleSettings.end() ? std::nullopt : std::optional(found->second);
    }

    /// A setting without an entry is off.
    bool IsOn(GameSettingType type) const { return TryGetSetting(type).value_or(false); }

    /// Does not save.
    void ToggleSetting(GameSettingType type, bool on) { mainToggleSettings[type] = on; }

private:
    std::map<GameSettingType, bool> mainToggleSettings;

    ENGINE_FIELDS(GameSettingsLocalData, (), mainToggleSettings);
};

}  // namespace Quarn::Pellando
