#include "engine/canvas/CanvasStack.h"

#include "engine/canvas/Canvas.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Engine {

void CanvasStack::Gather(std::span<Canvas* const> roots, Vec2 screenSize) {
    entries.clear();
    for (const Canvas* root : roots) {
        CanvasState state;
        state.clip = {{}, screenSize};
        state.canvasScale = Canvas::ScaleFor(screenSize);
        state.sortingOrder = root->SortingOrder();
        GatherBranch(root->GetObject(), state);
    }
    const auto order = [](const Entry& entry) { return entry.state.sortingOrder; };
    if (!std::ranges::is_sorted(entries, {}, order)) {
        std::ranges::stable_sort(entries, {}, order);
    }
}

void CanvasStack::GatherBranch(const Object& object, CanvasState state) {
    state.toScreen = state.toScreen * LocalPlacement(object);
    const std::size_t first = entries.size();
    for (const auto& component : object.Components()) {
        auto* element = dynamic_cast<CanvasElement*>(component.get());
        if (element != nullptr && element->IsEnabled()) {
            element->Affect(state);
            entries.push_back({element, {}});
        }
    }
    for (Entry& entry : std::span(entries).subspan(first)) {
        entry.state = state;
    }
    for (const auto& child : object.Children()) {
        if (child->IsActiveSelf()) {
            GatherBranch(*child, state);
        }
    }
}

const CanvasStack::Entry* CanvasStack::Raycast(Vec2 point) const {
    const auto hit = std::find_if(entries.rbegin(), entries.rend(), [point](const Entry& entry) {
        return entry.state.blocksRaycasts && entry.element->CatchesPointer() && entry.state.clip.Contains(point) &&
               entry.element->GetRectTransform().Contains(point);
    });
    return hit != entries.rend() ? &*hit : nullptr;
}

void CanvasStack::Draw(DrawList& list, Atlas& atlas) const {
    for (const Entry& entry : entries) {
        if (entry.state.alpha > 0.0f && entry.state.toScreen.Determinant() != 0.0f) {
            CallLogged([&] { entry.element->Draw(Brush(list, atlas, entry.state)); });
        }
    }
}

}  // namespace Engine
