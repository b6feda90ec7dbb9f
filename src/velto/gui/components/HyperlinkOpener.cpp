/*
 * Looks up the link under a click and has the application open it; a click that meets no link does
 * nothing.
 */
#include "velto/gui/components/HyperlinkOpener.h"

#include "engine/host/Application.h"

namespace Velto::GUI {

ENGINE_COMPONENT(HyperlinkOpener);

void HyperlinkOpener::Awake() {
    if (!targetText) {
        targetText = RequireComponent<Engine::Text>();
    }
}

void HyperlinkOpener::OnPointerClick(Engine::Vec2 point) {
    if (const auto link = targetText->LinkAt(point)) {
        application->OpenUrl(*link);
    }
}

}  // namespace Velto::GUI
