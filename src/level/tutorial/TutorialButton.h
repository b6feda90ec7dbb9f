#pragma once

#include "engine/scene/Component.h"
#include "foundation/tutorial/Id.h"

namespace Engine {
class Button;
}

namespace Quarn::Pellando {

/// Something on the screen that a tutorial step is about.
class ITutorialElement {
public:
    virtual Id GetId() const = 0;

protected:
    ~ITutorialElement() = default;
};

/// An element that the player presses to finish its step.
class ITutorialButton : public ITutorialElement {
public:
    virtual Engine::Button& GetButton() const = 0;

protected:
    ~ITutorialButton() = default;
};

/// Marks the button on its object, inside a window, as the one that a tutorial step points at.
class TutorialButton : public Engine::Component, public ITutorialButton {
public:
    Id GetId() const override { return id; }
    Engine::Button& GetButton() const override;

    Engine::Event<TutorialButton&, Id> BecameInteractable;

private:
    void Start() override;
    void Update() override;

    Id id = {};
    bool wasInteractable = false;

    ENGINE_FIELDS(TutorialButton, (Engine::Component), id);
};

}  // namespace Quarn::Pellando
