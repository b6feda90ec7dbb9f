#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/drawing/Brush.h"

namespace Engine {

/// What an object on a canvas inherits from those above it.
struct CanvasState : Brush::Context {
    int sortingOrder = 0;
    bool isInteractable = true;
    bool blocksRaycasts = true;
};

/// A component that takes part in a canvas: it is drawn, catches the pointer, or changes how its branch does those.
class CanvasElement : public Component {
public:
    RectTransform& GetRectTransform() const;

    /// Changes the state of its own object and of everything under it.
    virtual void Affect(CanvasState&) const {}
    virtual void Draw(const Brush&) {}
    /// True when a pointer inside its rectangle stops here.
    virtual bool CatchesPointer() const { return false; }

protected:
    void OnAssembled() override { GetRectTransform(); }

private:
    mutable Handle<RectTransform> rectTransform;

    ENGINE_FIELDS(CanvasElement, (Component));
};

/// Fades a branch of the canvas, or takes it out of the pointer's reach.
class CanvasGroup : public CanvasElement {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = std::clamp(value, 0.0f, 1.0f); }
    /// Controls in a group that is not interactable still stop the pointer, but do not answer it.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

private:
    void Affect(CanvasState& state) const override;

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    ENGINE_FIELDS(CanvasGroup, (CanvasElement), alpha, interactable, blocksRaycasts);
};

/// Draws its branch as one picture, as the branch stands at its full size and alpha, and lays that over what lies
/// behind it scaled as its object is and faded by the alpha its object has. A window that stands or fades and grows as
/// a whole then costs about one quad a frame instead of all of its own, and fades as one: its parts do not show
/// through each other. The pointer meets the branch where it is shown. A layer within a layer is drawn as part of it.
class CanvasLayer : public CanvasElement {
    ENGINE_FIELDS(CanvasLayer, (CanvasElement));
};

/// Hides whatever part of its branch lies outside its rectangle, from the eye and from the pointer.
class RectMask : public CanvasElement {
    void Affect(CanvasState& state) const override;

    ENGINE_FIELDS(RectMask, (CanvasElement));
};

}  // namespace Engine
