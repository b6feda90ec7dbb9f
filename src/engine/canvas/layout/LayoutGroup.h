#pragma once

#include "engine/canvas/RectTransform.h"

#include <span>
#include <vector>

namespace Engine {

/// Places the active children of its object, which keep their own sizes, as one block inside its rectangle.
class LayoutGroup : public Component, public ILayoutController {
public:
    /// The room kept free inside the rectangle, around the block: left, bottom, right, top.
    Insets Padding() const { return padding; }
    void SetPadding(Insets value);

protected:
    /// The cell of each child, in a block that touches the origin.
    virtual std::vector<Box> Place(std::span<const Vec2> sizes, Vec2 alignment) const = 0;

private:
    void OnAssembled() override { RectTransform::Of(GetObject()); }
    void Arrange() override;

    Insets padding{0.0f};
    Alignment align = Alignment::Center;
    Fit fit = Fit::None;

    ENGINE_FIELDS(LayoutGroup, (Component), padding, align, fit);
};

/// One row or one column.
class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float value);

protected:
    explicit LinearLayoutGroup(int axis) : axis(axis) {}

private:
    std::vector<Box> Place(std::span<const Vec2> sizes, Vec2 alignment) const override;

    int axis;
    float spacing = 0.0f;

    ENGINE_FIELDS(LinearLayoutGroup, (LayoutGroup), spacing);
};

/// A row, from the left.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}

    ENGINE_FIELDS(HorizontalLayoutGroup, (LinearLayoutGroup));
};

/// A column, from the top.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}

    ENGINE_FIELDS(VerticalLayoutGroup, (LinearLayoutGroup));
};

/// Rows of equal cells, from the top left, with a child in the middle of each. A short last row is aligned as the block
/// is.
class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 CellSize() const { return cellSize; }
    Vec2 Spacing() const { return spacing; }

private:
    std::vector<Box> Place(std::span<const Vec2> sizes, Vec2 alignment) const override;

    Vec2 cellSize{100.0f};
    Vec2 spacing{0.0f};
    int columns = 1;

    ENGINE_FIELDS(GridLayoutGroup, (LayoutGroup), cellSize, spacing, columns);
};

}  // namespace Engine
