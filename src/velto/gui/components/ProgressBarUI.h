#pragma once

#include "engine/canvas/RectTransform.h"

namespace Velto::GUI {

/// Shows a share of a bar by the width of the mask over it.
class ProgressBarUI : public Engine::Component {
public:
    float Value() const { return value; }
    /// Kept between 0 and 1.
    void SetValue(float newValue);

private:
    void Start() override { SetValue(value); }

    Engine::Handle<Engine::RectTransform> mask;
    float value = 0;
    Engine::Handle<Engine::RectTransform> barRectTransform;

    ENGINE_FIELDS(ProgressBarUI, (Engine::Component), mask, value, barRectTransform);
};

}  // namespace Velto::GUI
