#pragma once

#include "engine/canvas/CanvasElement.h"

namespace Engine {

class CanvasSystem;

/// At the top of a branch: shows the branch over the whole screen, scaled so that the reference size just fits in.
/// Further down: lifts its part of the branch, when told to, out of the drawing order to a sorting order of its own.
class Canvas : public CanvasElement {
public:
    static constexpr Vec2 ReferenceSize{1080.0f, 1920.0f};

    /// Higher orders are drawn later and meet the pointer first.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }
    void SetOverrideSorting(bool value) { overrideSorting = value; }

    /// Screen pixels to one reference pixel.
    static float ScaleFor(Vec2 screenSize);
    bool IsRoot() const;
    void CoverScreen(Vec2 screenSize);

private:
    void Awake() override;
    void Affect(CanvasState& state) const override;

    Injected<CanvasSystem> canvases;
    int sortingOrder = 0;
    bool overrideSorting = false;

    ENGINE_FIELDS(Canvas, (CanvasElement), sortingOrder, overrideSorting);
};

}  // namespace Engine
