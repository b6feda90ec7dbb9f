#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class SignalBus;
class SkeletonGraphic;
class Text;
}  // namespace Engine

namespace Velto::GUI {
class HitAnimator;
class WindowShower;
}  // namespace Velto::GUI

namespace Quarn::Pellando {

class ExtendedSoundPlayer;
class ILocationItem;
class ResourcesProgressData;

/// A row of the task list: an item that can be built, and the button that pays for it.
class TaskItem : public Engine::Component {
public:
    /// A row that waits stays unseen until `Show`. No row takes a tap until `Ready`.
    void SetItem(ILocationItem& item, bool waitingForBuiltItemTaskHide);
    void Ready();
    void Show();

    /// Ticks the task off, and folds the row away so that those below move up.
    void MarkAsBuiltAndHide(std::function<void()> callback);
    void HitButton(std::function<void()> callback);
    void OnClick();

private:
    void OfferToEarnStars();

    Engine::Injected<ResourcesProgressData> resourcesProgressData;
    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<Velto::GUI::WindowShower> windowShower;
    Engine::Injected<ExtendedSoundPlayer> soundPlayer{"Multiple"};
    Engine::Handle<Engine::Image> icon;
    Engine::Handle<Engine::Text> description;
    Engine::Handle<Engine::Text> priceLabel;
    Engine::Handle<Engine::Button> buyButton;
    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    Engine::Handle<Engine::SkeletonGraphic> checkMarkAnimator;
    Engine::Handle<Engine::RectTransform> starIcon;
    Engine::Handle<Velto::GUI::HitAnimator> hitAnimator;
    ILocationItem* locationItem = nullptr;
    Engine::RunningRoutine animationSequence;

    ENGINE_FIELDS(TaskItem, (Engine::Component), icon, description, priceLabel, buyButton, canvasGroup,
                  checkMarkAnimator, starIcon, hitAnimator, OnClick);
};

/// Makes the rows of the task list.
class ExtendedTaskItemFactory {
public:
    TaskItem& Create(Engine::Object& parent) const;

private:
    Engine::Injected<Engine::Container> container;
};

}  // namespace Quarn::Pellando
