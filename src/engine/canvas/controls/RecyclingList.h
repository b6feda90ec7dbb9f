#pragma once

#include "engine/canvas/controls/ScrollView.h"

#include <vector>

namespace Engine {

/// The rows of a `RecyclingList`.
class IListSource {
public:
    virtual int GetItemCount() const = 0;
    /// Makes an empty row under `parent`.
    virtual Object& CreateCell(Object& parent) = 0;
    /// Fills a row, which may have shown another item before.
    virtual void SetCell(Object& cell, int index) = 0;

protected:
    ~IListSource() = default;
};

/// Shows a list of any length in the upright scroll view on its object, with only as many rows as fit the view.
class RecyclingList : public Component {
public:
    /// The source must outlive the list, as a component of the same window does.
    void Initialize(IListSource& rows);
    /// Fills the rows anew and goes back to the top.
    void ReloadData();

private:
    struct Cell {
        Handle<Object> object;
        std::optional<int> index{};
    };

    void LateUpdate() override { ShowVisibleRows(); }
    void ShowVisibleRows();
    ScrollView& View() const;

    float rowHeight = 150.0f;
    float spacing = 0.0f;  // also above the first row and below the last

    IListSource* source = nullptr;
    int itemCount = 0;
    std::vector<Cell> cells;

    ENGINE_FIELDS(RecyclingList, (Component), rowHeight, spacing);
};

}  // namespace Engine
