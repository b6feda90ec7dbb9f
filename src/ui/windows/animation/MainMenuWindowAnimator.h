#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Resources.h"
#include "level/presentation/flying/AnimationData.h"
#include "velto/gui/windows/IWindowAnimator.h"

namespace Engine {
class Screen;
}  // namespace Engine

namespace Quarn::Pellando {

/// How the buttons of the main menu come and go. The play button's timing serves the tasks button too.
struct MainMenuAnimationConfig {
    AnimationPoint showPlayButtonAnimationPoint;
    AnimationPoint hidePlayButtonAnimationPoint;
    AnimationPoint showMapButtonAnimationPoint;
    AnimationPoint hideMapButtonAnimationPoint;

    ENGINE_FIELDS(MainMenuAnimationConfig, (), showPlayButtonAnimationPoint, hidePlayButtonAnimationPoint,
                  showMapButtonAnimationPoint, hideMapButtonAnimationPoint);
};

/// Slides the play button in from the left of the screen and the tasks button from the right, and out again.
class MainMenuWindowAnimator : public Engine::Component, public Velto::GUI::IWindowAnimator {
public:
    void Show(std::function<void()> onShowingAnimationEnd) override;
    void Hide(std::function<void()> yieldClose) override;
    void Kill() override { currentTween.Stop(); }

    const Engine::RunningRoutine& CurrentTween() const { return currentTween; }

private:
    Engine::Vec3 LeftHidePoint() const;
    Engine::Vec3 RightHidePoint() const;
    void MoveButtons(Engine::Vec3 playTarget, Engine::Vec3 tasksTarget, const AnimationData& motion,
                     std::function<void()> onEnd);

    Engine::Injected<Engine::Screen> screen;
    Engine::Injected<Engine::RoutineScheduler> scheduler;
    Engine::Asset<MainMenuAnimationConfig> config;
    Engine::Handle<Engine::RectTransform> playButtonRectTransform;
    Engine::Handle<Engine::RectTransform> tasksButton;
    Engine::RunningRoutine currentTween;

    ENGINE_FIELDS(MainMenuWindowAnimator, (Engine::Component), config, playButtonRectTransform, tasksButton);
};

}  // namespace Quarn::Pellando
