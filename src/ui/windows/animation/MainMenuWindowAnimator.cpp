/*
 * Slides the two main menu buttons between their places and points just beyond the screen's sides.
 * Show and Hide only choose the targets and the timing; MoveButtons runs both moves as one
 * sequence and keeps it in currentTween, which is what Kill stops.
 */
#include "ui/windows/animation/MainMenuWindowAnimator.h"

#include "engine/host/Screen.h"
#include "engine/motion/Tween.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(MainMenuWindowAnimator);

void MainMenuWindowAnimator::Show(std::function<void()> onShowingAnimationEnd) {
    Engine::Object& play = playButtonRectTransform->GetObject();
    Engine::Object& tasks = tasksButton->GetObject();
    // The resting places are read before the buttons are moved out, since they are the targets of
    // the slide. Show therefore expects both buttons to stand at their resting places when it is
    // called.
    const Engine::Vec3 playPlace = play.Position();
    const Engine::Vec3 tasksPlace = tasks.Position();
    play.SetPosition(LeftHidePoint());
    tasks.SetPosition(RightHidePoint());
    MoveButtons(playPlace, tasksPlace, config->showPlayButtonAnimationPoint, std::move(onShowingAnimationEnd));
}

void MainMenuWindowAnimator::Hide(std::function<void()> yieldClose) {
    MoveButtons(LeftHidePoint(), RightHidePoint(), config->hidePlayButtonAnimationPoint, std::move(yieldClose));
}

Engine::Vec3 MainMenuWindowAnimator::LeftHidePoint() const {
    // A full button width left of zero hides the button wherever its pivot lies: one 200 wide goes
    // to x = -200. The height is kept, so the slide is horizontal.
    return {-playButtonRectTransform->ScreenBounds().Width(), playButtonRectTransform->GetObject().Position().y, 0};
}

Engine::Vec3 MainMenuWindowAnimator::RightHidePoint() const {
    const auto screenWidth = static_cast<float>(screen->Width());
    // On a screen 1080 wide, a button of 200 waits at x = 1280.
    return {screenWidth + tasksButton->ScreenBounds().Width(), tasksButton->GetObject().Position().y, 0};
}

void MainMenuWindowAnimator::MoveButtons(Engine::Vec3 playTarget, Engine::Vec3 tasksTarget, const AnimationData& motion,
                                         std::function<void()> onEnd) {
    const auto move = [&motion](Engine::RectTransform& button, Engine::Vec3 target) {
        return Engine::Tweens::Move(button.GetObject(), target, motion.duration).Eased(motion.ease);
    };
    // Joined moves run side by side, so onEnd runs once for the pair and not once per button.
    // Unscaled time keeps the buttons moving while the game's time scale is zero.
    currentTween = scheduler->Run(Engine::Tweens::Sequence()
                                      .Join(move(*playButtonRectTransform, playTarget))
                                      .Join(move(*tasksButton, tasksTarget))
                                      .Unscaled()
                                      .OnComplete(std::move(onEnd)));
}

}  // namespace Quarn::Pellando
