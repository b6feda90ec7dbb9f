#pragma once

#include "engine/scene/Component.h"
#include "foundation/settings/GameSettingType.h"
#include "ui/views/SettingButton.h"

namespace Quarn::Pellando {

class GameSettingsLocalData;
class ISettingsApplicator;

/// The switches of the player's settings. A change applies at once; the panel's window saves when it closes.
class SettingsPanel : public Engine::Component {
public:
    void SaveSettings();

private:
    void Awake() override;

    Engine::Injected<ISettingsApplicator> settingsApplicator;
    Engine::Injected<GameSettingsLocalData> gameSettingsLocalData;
    std::map<GameSettingType, Engine::Handle<SettingButton>> gameSettingToggles;

    ENGINE_FIELDS(SettingsPanel, (Engine::Component), gameSettingToggles);
};

}  // namespace Quarn::Pellando
