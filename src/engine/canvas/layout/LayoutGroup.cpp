/*
 * Arranges child rectangles in two stages. A subclass's Place lays out cells in a space of its
 * own, with y pointing up and rows or columns growing downwards from zero; Arrange then shifts the
 * whole block to its aligned spot inside the padded rectangle and centres each child in its cell.
 * Setters only mark the layout as stale.
 */
#include "engine/canvas/layout/LayoutGroup.h"

namespace Engine {

ENGINE_COMPONENT(HorizontalLayoutGroup);
ENGINE_COMPONENT(VerticalLayoutGroup);
ENGINE_COMPONENT(GridLayoutGroup);

void LayoutGroup::SetPadding(Insets value) {
    padding = value;
    RectTransform::Of(GetObject()).InvalidateLayout();
}

void LayoutGroup::Arrange() {
    std::vector<RectTransform*> children;
    std::vector<Vec2> sizes;
    for (const auto& object : GetObject().Children()) {
        RectTransform* child = object->GetComponent<RectTransform>();
        if (child != nullptr && object->IsActiveSelf() && !child->IgnoresLayout()) {
            children.push_back(child);
            sizes.push_back(child->Size());
        }
    }

    const Vec2 alignment = ToFraction(align);
    const std::vector<Box> cells = Place(sizes, alignment);
    Box block;
    for (const Box& cell : cells) {
        block = {glm::min(block.min, cell.min), glm::max(block.max, cell.max)};
    }

    RectTransform& rect = RectTransform::Of(GetObject());
    // Comes before Bounds() is read below, since fitting may resize the rectangle. The negative
    // padding grows the block to the size wanted around it.
    FitToContent(rect, fit, block.Shrunk(-padding).Size());
    const Vec2 shift = rect.Bounds().Shrunk(padding).PointAt(alignment) - block.PointAt(alignment);
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Subtracting the centre of the child's own bounds puts the middle of its rectangle in the
        // cell, wherever its origin lies.
        children[i]->GetObject().SetLocalPosition({cells[i].Center() + shift - children[i]->Bounds().Center(), 0.0f});
    }
}

void LinearLayoutGroup::SetSpacing(float value) {
    if (std::exchange(spacing, value) != value) {
        RectTransform::Of(GetObject()).InvalidateLayout();
    }
}

std::vector<Box> LinearLayoutGroup::Place(std::span<const Vec2> sizes, Vec2 alignment) const {
    std::vector<Box> cells;
    float taken = 0.0f;
    for (const Vec2 size : sizes) {
        Vec2 corner = -size * alignment;
        // A column runs downwards: heights 30 and 50 with a spacing of 10 give cells from -30 to 0
        // and from -90 to -40.
        corner[axis] = axis == 0 ? taken : -taken - size.y;
        cells.push_back({corner, corner + size});
        taken += size[axis] + spacing;
    }
    return cells;
}

std::vector<Box> GridLayoutGroup::Place(std::span<const Vec2> sizes, Vec2 alignment) const {
    const auto perRow = static_cast<std::size_t>(std::max(columns, 1));
    std::vector<Box> cells;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const std::size_t row = i / perRow;
        // Five children in three columns leave one cell missing in row 1, so centring moves that
        // row by half a column. The first row is exempt because, when short, it is the whole
        // block, which Arrange aligns. The min keeps the unsigned subtraction from wrapping on
        // full rows.
        const std::size_t missing = row == 0 ? 0 : perRow - std::min(perRow, sizes.size() - row * perRow);
        const float column = static_cast<float>(i % perRow) + static_cast<float>(missing) * alignment.x;
        const Vec2 corner = Vec2(column, -static_cast<float>(row)) * (cellSize + spacing) - Vec2(0.0f, cellSize.y);
        cells.push_back({corner, corner + cellSize});
    }
    return cells;
}

}  // namespace Engine
