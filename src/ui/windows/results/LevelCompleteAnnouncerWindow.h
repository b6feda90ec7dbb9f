#pragma once

#include "level/results/ILevelAnnouncer.h"
#include "velto/gui/windows/WindowBase.h"

namespace Engine {
class SignalBus;
}

namespace Quarn::Pellando {

class LevelCompleteTextSkeletalAnimator;

/// The caption that greets a win. Whoever opens it runs the sequence and then closes it.
class LevelCompleteAnnouncerWindow : public Velto::GUI::WindowBase, public ILevelAnnouncer {
public:
    void Show() override;

    Engine::Routine ShowTextAnimationAfterDelay(float delay, float showTime) override;

private:
    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Handle<LevelCompleteTextSkeletalAnimator> captionAnimator;

    ENGINE_FIELDS(LevelCompleteAnnouncerWindow, (Velto::GUI::WindowBase), captionAnimator);
};

}  // namespace Quarn::Pellando
