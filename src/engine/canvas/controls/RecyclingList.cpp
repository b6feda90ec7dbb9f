/*
 * Shows a long list with a small pool of row objects that are moved and refilled as the view
 * scrolls. `ShowVisibleRows` first frees the cells whose rows have left the view, then gives them
 * to the rows that have come in.
 */
#include "engine/canvas/controls/RecyclingList.h"

namespace Engine {

ENGINE_COMPONENT(RecyclingList);

void RecyclingList::Initialize(IListSource& rows) {
    source = &rows;
    ReloadData();
}

void RecyclingList::ReloadData() {
    itemCount = source != nullptr ? source->GetItemCount() : 0;
    // Three rows of 150 with a spacing of 10 need 10 + 3 * 160 = 490.
    FitToContent(View().Content(), Fit::Height,
                 {0.0f, spacing + static_cast<float>(itemCount) * (rowHeight + spacing)});
    View().ScrollTo(0.0f);
    // A row that still has a cell is not filled again, so without this the old content would stay.
    for (Cell& cell : cells) {
        cell.index.reset();
    }
    ShowVisibleRows();
}

void RecyclingList::ShowVisibleRows() {
    const float pitch = rowHeight + spacing;
    // One row more at each end, for the view may still scroll later in this frame.
    const int first = std::max(static_cast<int>(View().Offset() / pitch) - 1, 0);
    // With a pitch of 160, an offset of 400 and a view 600 high, rows 1 to 7 are shown.
    const int end =
        std::min(static_cast<int>((View().Offset() + View().GetRectTransform().Size().y) / pitch) + 2, itemCount);
    for (Cell& cell : cells) {
        // An empty index compares less than any number, so free cells just stay free.
        if (cell.index < first || cell.index >= end) {
            cell.index.reset();
        }
    }

    for (int index = first; index < end; ++index) {
        if (std::ranges::find(cells, index, &Cell::index) != cells.end()) {
            continue;
        }
        const auto spare = std::ranges::find(cells, std::optional<int>(), &Cell::index);
        Cell& cell =
            spare != cells.end() ? *spare : cells.emplace_back(Cell{source->CreateCell(View().Content().GetObject())});
        cell.index = index;

        RectTransform& rect = RectTransform::Of(*cell.object);
        rect.SetAnchors({rect.AnchorMin().x, 1.0f}, {rect.AnchorMax().x, 1.0f});
        rect.SetSize({rect.Size().x, rowHeight});
        // Subtracting the distance from pivot to top edge puts that edge in the right place for
        // any pivot.
        rect.SetAnchoredPosition(
            {rect.AnchoredPosition().x, -spacing - static_cast<float>(index) * pitch - rect.Bounds().max.y});
        source->SetCell(*cell.object, index);
    }
    for (const Cell& cell : cells) {
        cell.object->SetActive(cell.index.has_value());
    }
}

ScrollView& RecyclingList::View() const {
    return RequireComponent<ScrollView>();
}

}  // namespace Engine
