/*
 * Runs one row of the task list, from the tap that pays for an item to the tick that removes it. A
 * tap takes the price from the resources and fires the build request, or offers a way to earn
 * stars if there are too few. The row starts with a dead button; the list calls Ready when taps
 * are allowed, and Show for rows that were held back. While the build is staged, HitButton answers
 * the stars that land on the row.
 */
#include "ui/windows/locations/TaskItem.h"

#include "device/sound/players/ExtendedSoundPlayer.h"
#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/SkeletonGraphic.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/inject/SignalBus.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Template.h"
#include "foundation/signals/LocationSignals.h"
#include "foundation/signals/WindowSignals.h"
#include "meta/locations/ILocationItem.h"
#include "profile/counters/ResourcesProgressData.h"
#include "ui/windows/locations/BuildLocationItemSignal.h"
#include "ui/windows/locations/LocationStateMachine.h"
#include "ui/windows/locations/TasksWindow.h"
#include "ui/windows/menu/EarnStarsWindow.h"
#include "velto/gui/animation/HitAnimator.h"
#include "velto/gui/windows/WindowShower.h"

namespace Quarn::Pellando {

using Engine::CanvasGroup;
using Engine::Ease;
using Engine::RectTransform;
namespace Tweens = Engine::Tweens;

ENGINE_COMPONENT(TaskItem);

namespace {

constexpr auto CheckAnimation = "activation";

// Seconds.
constexpr float ShowDelay = 1.5f;
constexpr float ShowDuration = 0.25f;
constexpr float CheckDelay = 0.15f;
constexpr float ShortestCheck = 0.25f;
constexpr float FadeDuration = 0.15f;
constexpr float FoldDuration = 0.25f;

Engine::Tween Fade(CanvasGroup& group, float alpha, float duration) {
    return Tweens::Property(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

}  // namespace

void TaskItem::SetItem(ILocationItem& item, bool waitingForBuiltItemTaskHide) {
    locationItem = &item;
    icon->SetSprite(item.Config().icon);
    description->SetText(item.Config().description);
    priceLabel->SetText(std::to_string(item.Price()));
    buyButton->SetInteractable(false);
    if (waitingForBuiltItemTaskHide) {
        GetObject().SetLocalScale(Engine::Vec3(0));
        canvasGroup->SetAlpha(0);
    }
}

// The list calls this on all its rows, including the one just ticked off, whose button must stay
// dead because its item is already built.
void TaskItem::Ready() {
    buyButton->SetInteractable(!locationItem->Built());
}

void TaskItem::Show() {
    // The wait leaves time for the ticked row above to go. Growing and fading then run together,
    // so the row is fully there after 1.75 seconds.
    animationSequence = Run(Tweens::Sequence()
                                .AppendInterval(ShowDelay)
                                .Append(Tweens::Scale(GetObject(), Engine::Vec3(1), ShowDuration).Eased(Ease::OutExpo))
                                .Join(Fade(*canvasGroup, 1, ShowDuration).Eased(Ease::OutCubic)));
}

void TaskItem::MarkAsBuiltAndHide(std::function<void()> callback) {
    buyButton->SetActive(false);
    soundPlayer->Play(SoundEventType::ui_check_task);
    checkMarkAnimator->SetActive(true);
    checkMarkAnimator->SetAnimation(CheckAnimation, false);
    const auto* check = checkMarkAnimator->FindAnimation(CheckAnimation);

    RectTransform& rect = RectTransform::Of(GetObject());
    // The width is kept and the height goes to zero, so the row shrinks upward without getting
    // narrower.
    const Engine::Vec2 folded(rect.Size().x, 0);
    // The wait covers the check animation, but at least ShortestCheck, also when the animation is
    // not found. An animation of 0.6 seconds gives a wait of 0.75, then 0.15 of fading and 0.25 of
    // folding, so the callback comes after 1.15 seconds. Without one, the wait is 0.4 and the
    // callback comes after 0.8.
    animationSequence =
        Run(Tweens::Sequence()
                .AppendInterval(CheckDelay + std::max(ShortestCheck, check ? check->duration : 0.0f))
                .Append(Fade(*canvasGroup, 0, FadeDuration).Eased(Ease::OutExpo))
                .Append(Tweens::Property(rect, &RectTransform::Size, &RectTransform::SetSize, folded, FoldDuration)
                            .Eased(Ease::OutBack))
                .OnComplete(std::move(callback)));
}

void TaskItem::HitButton(std::function<void()> callback) {
    hitAnimator->Animate(std::move(callback));
}

void TaskItem::OnClick() {
    // Changes the resources in memory. They are committed by LocationsWindow::BuildItem, together
    // with the built item, when the signal below reaches it.
    if (!resourcesProgressData->TrySubtractValue(locationItem->Config().resourceType, locationItem->Price())) {
        OfferToEarnStars();
        return;
    }
    // The list stays open while the stars fly, and a second tap would pay for the same item again.
    buyButton->SetInteractable(false);
    soundPlayer->Play(SoundEventType::meta_star_use);
    // The landing point is the star icon of this row, read now, while the row is in place. The
    // input lives until this method returns, so a handler that needs it longer has to copy it.
    const LocationInput input{.locationItem = locationItem,
                              .taskItem = *this,
                              .to = starIcon->GetObject().Position(),
                              .price = locationItem->Price()};
    signalBus->Fire(BuildLocationItemSignal{input});
}

void TaskItem::OfferToEarnStars() {
    if (auto* earnStars = windowShower->Show<EarnStarsWindow>(Velto::GUI::WindowLayer::Foreground)) {
        earnStars->ShowTasksWindowOnClose();
    }
    signalBus->Fire(OnWindowShowSignal{"EarnStars", "main_menu"});
    signalBus->Fire(NotEnoughStarsToCompleteTaskSignal{locationItem->AnalyticsId()});
    // Closed last, because this row belongs to that window and its item is still needed for the
    // signal above.
    windowShower->Close<TasksWindow>();
}

TaskItem& ExtendedTaskItemFactory::Create(Engine::Object& parent) const {
    return Engine::Template("Prefabs/UI/Locations/Tasks/TaskItem").Instantiate<TaskItem>(*container, &parent);
}

}  // namespace Quarn::Pellando
