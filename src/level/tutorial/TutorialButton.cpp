/*
 * Polls its button every frame and reports the moment it becomes pressable, which a waiting
 * tutorial queue listens for.
 */
#include "level/tutorial/TutorialButton.h"

#include "engine/canvas/controls/Button.h"
#include "engine/core/Log.h"
#include "velto/gui/windows/WindowBase.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(TutorialButton);

Engine::Button& TutorialButton::GetButton() const {
    return RequireComponent<Engine::Button>();
}

void TutorialButton::Start() {
    if (!GetObject().GetComponentInParent<Velto::GUI::WindowBase>()) {
        Engine::Log::Error("Tutorial Button must be a child of WindowBase");
    }
}

void TutorialButton::Update() {
    const bool isInteractable = GetButton().IsInteractable();
    // Stores the new state while testing the old one. The old state begins as false, so a button
    // that starts out pressable is reported at the first update.
    if (!std::exchange(wasInteractable, isInteractable) && isInteractable) {
        BecameInteractable.Invoke(*this, id);
    }
}

}  // namespace Quarn::Pellando
