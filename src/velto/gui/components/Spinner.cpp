/*
 * Adds a small turn about z in each late update, and switches itself off on an object without a
 * rectangle.
 */
#include "velto/gui/components/Spinner.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/Clock.h"

namespace Velto::GUI {

ENGINE_COMPONENT(Spinner);

void Spinner::Awake() {
    if (GetComponent<Engine::RectTransform>() == nullptr) {
        SetEnabled(false);
    }
}

void Spinner::LateUpdate() {
    const Engine::Quat turn = Engine::FromEuler({0, 0, speed * Engine::DeltaTime()});
    // Normalised every time, since rounding errors would otherwise build up over many frames.
    GetObject().SetLocalRotation(glm::normalize(GetObject().LocalRotation() * turn));
}

}  // namespace Velto::GUI
