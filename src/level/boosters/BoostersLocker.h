#pragma once

#include "engine/scene/Component.h"
#include "foundation/economy/GameHelper.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Quarn::Pellando {

class LevelProgressData;
struct BoostersLockConfig;

/// Puts a lock on a button, or takes it off, each time it is enabled.
class ButtonLocker : public Engine::Component {
public:
    virtual bool IsLocked() const = 0;

private:
    void OnEnable() override;

    Engine::Handle<Engine::Button> button;
    Engine::Handle<Engine::Object> blockIcon;
    std::vector<Engine::Handle<Engine::Object>> disableOnDisable;  // hidden when locked
    std::vector<Engine::Handle<Engine::Object>> enableOnEnable;    // shown when unlocked

    ENGINE_FIELDS(ButtonLocker, (Engine::Component), button, blockIcon, disableOnDisable, enableOnEnable);
};

/// Locks a helper's button until the player has reached its level, and names that level.
class BoostersLocker : public ButtonLocker {
public:
    bool IsLocked() const override;

private:
    void Awake() override { SetLevelText(); }
    void SetLevelText();

    Engine::Injected<LevelProgressData> levelProgressData;
    Engine::Injected<BoostersLockConfig> config;
    GameHelper boostersType = GameHelper::None;
    Engine::Handle<Engine::Text> levelText;

    ENGINE_FIELDS(BoostersLocker, (ButtonLocker), boostersType, levelText);
};

}  // namespace Quarn::Pellando
