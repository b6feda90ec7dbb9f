/*
 * Clamps the share, stores it and sizes the mask to match.
 */
#include "velto/gui/components/ProgressBarUI.h"

namespace Velto::GUI {

ENGINE_COMPONENT(ProgressBarUI);

void ProgressBarUI::SetValue(float newValue) {
    value = std::clamp(newValue, 0.0f, 1.0f);
    // With a bar 200 wide, a value of 0.25 sets the mask's width to 50.
    mask->SetSizeDelta({value * barRectTransform->Size().x, mask->SizeDelta().y});
}

}  // namespace Velto::GUI
