/*
 * Turns the screen's safe area from pixels into shares of the screen and spans the rectangle over
 * them. An unchanged area is skipped unless the caller forces it.
 */
#include "velto/gui/components/UISafeArea.h"

#include "engine/host/Screen.h"

namespace Velto::GUI {

ENGINE_COMPONENT(UISafeArea);

void UISafeArea::Apply(bool isForce) {
    if (!isForce && screen->SafeArea() == currentArea) {
        return;
    }
    currentArea = screen->SafeArea();
    // On a screen 1000 wide, an area from 50 to 950 gives 0.05 and 0.95.
    const Engine::Vec2 min = currentArea.Min() / Engine::Vec2(screen->Size());
    const Engine::Vec2 max = currentArea.Max() / Engine::Vec2(screen->Size());
    Engine::RectTransform::Of(GetObject())
        .Span({ignoreLeft ? 0 : min.x, ignoreBottom ? 0 : min.y}, {ignoreRight ? 1 : max.x, ignoreTop ? 1 : max.y});
}

}  // namespace Velto::GUI
