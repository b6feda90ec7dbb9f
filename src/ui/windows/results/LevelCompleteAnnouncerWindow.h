#pragma once

#include "velto/gui/windows/WindowBase.h"

namespace Engine {
class SignalBus;
}

namespace Quarn::Pellando {

class LevelCompleteTextSkeletalAnimator;

/// The caption that greets a win. Whoever opens it runs the sequence and then closes it.
class LevelCompleteAnnouncerWindow : public Velto::GUI::WindowBase {
public:
    void Show() override;

    /// In real seconds.
    Engine::Routine ShowTextAnimationAfterDelay(float delay, float showTime);

private:
    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Handle<LevelCompleteTextSkeletalAnimator> captionAnimator;

    ENGINE_FIELDS(LevelCompleteAnnouncerWindow, (Velto::GUI::WindowBase), captionAnimator);
};

}  // namespace Quarn::Pellando
