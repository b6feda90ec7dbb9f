/*
 * Fades a curtain in when a scene switch starts and out once the scene has loaded, each over the
 * switcher's own fade duration. Both directions go through one method, and the subscriptions last
 * only while the component is enabled.
 */
#include "engine/canvas/CanvasElement.h"
#include "engine/motion/Tween.h"
#include "velto/common/scenes/SceneSwitcher.h"

namespace Quarn::Pellando {

/// Draws a curtain over the screen for the time of a scene switch; no tap gets through it.
class SceneFader : public Engine::Component {
    void OnEnable() override {
        KeepWhileEnabled(sceneSwitcher->SwitchStarted.Subscribe([this] { SetDrawn(true); }));
        KeepWhileEnabled(sceneSwitcher->SceneLoaded.Subscribe([this] { SetDrawn(false); }));
    }

    void SetDrawn(bool isDrawn) {
        using Engine::CanvasGroup;
        // A finished fade out leaves the curtain inactive, so it has to be switched on before the
        // next fade can show. Completion then keeps it on or turns it off.
        curtain->SetActive(true);
        fade = Run(Engine::Tweens::Property(*curtain, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha,
                                            isDrawn ? 1.0f : 0.0f, sceneSwitcher->FadeDuration())
                       .Eased(Engine::Ease::InOutSine)
                       .Unscaled()
                       .OnComplete([this, isDrawn] { curtain->SetActive(isDrawn); }));
    }

    Engine::Injected<Velto::Common::SceneSwitcher> sceneSwitcher;
    Engine::Handle<Engine::CanvasGroup> curtain;
    Engine::RunningRoutine fade;

    ENGINE_FIELDS(SceneFader, (Engine::Component), curtain);
};

ENGINE_COMPONENT(SceneFader);

}  // namespace Quarn::Pellando
