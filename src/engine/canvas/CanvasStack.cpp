/*
 * Flattens the canvases into one list from back to front, which drawing walks forwards and the
 * pointer search walks backwards, so that both agree on what is in front. The walk passes a copy
 * of the inherited state down the tree and notes in each entry the state that its object ended up
 * with. A branch drawn as one picture keeps its entries in the state of rest, and the layer they
 * index holds what turns that into the state seen. Such a layer must be one unbroken run of
 * entries, so sorting is followed by a pass that dissolves the layers it has split.
 */
#include "engine/canvas/CanvasStack.h"

#include "engine/canvas/Canvas.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Engine {
namespace {

/// The object's placement as it would be at its full size.
Affine2 PlacementAtFullSize(const Object& object) {
    // The object's own scale is left out, so this stays the same while the object grows or
    // shrinks; the layer's toShown carries the scale instead.
    const glm::mat3 axes = glm::mat3_cast(object.LocalRotation());
    return {Vec2(axes[0]), Vec2(axes[1]), object.LocalPosition()};
}

}  // namespace

void CanvasStack::Gather(std::span<Canvas* const> roots, Vec2 screenSize) {
    entries.clear();
    layers.clear();
    screen = {{}, screenSize};
    for (const Canvas* root : roots) {
        CanvasState state;
        state.clip = {{}, screenSize};
        state.canvasScale = Canvas::ScaleFor(screenSize);
        state.sortingOrder = root->SortingOrder();
        GatherBranch(root->GetObject(), state, NoLayer);
    }
    const auto order = [](const Entry& entry) { return entry.state.sortingOrder; };
    // The walk itself leaves each layer in one run, so only a list that had to be reordered can
    // hold parted ones. The sort is stable to keep the tree's order among equal sorting orders.
    if (!std::ranges::is_sorted(entries, {}, order)) {
        std::ranges::stable_sort(entries, {}, order);
        DissolveParted();
    }
}

void CanvasStack::GatherBranch(const Object& object, CanvasState state, int layer) {
    const Affine2 above = state.toScreen;
    state.toScreen = above * LocalPlacement(object);
    const std::size_t first = entries.size();
    const CanvasLayer* drawnAsOne = nullptr;
    for (const auto& component : object.Components()) {
        auto* element = dynamic_cast<CanvasElement*>(component.get());
        if (element != nullptr && element->IsEnabled()) {
            element->Affect(state);
            // The state stays blank here and is filled in after the loop, since a later component
            // of the same object may still change it.
            entries.push_back({element, {}, layer});
            if (layer == NoLayer && drawnAsOne == nullptr) {
                drawnAsOne = dynamic_cast<const CanvasLayer*>(element);
            }
        }
    }
    // A layer that shows nothing is left out, and its branch with it, as a branch of no alpha or size would be.
    const Affine2 atFullSize = above * PlacementAtFullSize(object);
    // Both determinants must differ from zero: the placement at full size is inverted below, and a
    // branch shown at no size needs no picture.
    if (drawnAsOne != nullptr && state.alpha > 0.0f && state.toScreen.Determinant() != 0.0f &&
        atFullSize.Determinant() != 0.0f) {
        // Undoes the placement at rest, then applies the one seen. With the object at x = 100 and
        // scale 0.5 under an unmoved parent, a point 40 along its x axis rests at 140 and is shown
        // at 120.
        const Affine2 toShown = state.toScreen * atFullSize.Inverse();
        layer = static_cast<int>(layers.size());
        layers.push_back({drawnAsOne, toShown, state.alpha, state.clip});
        state.toScreen = atFullSize;
        // The layer has just taken over the alpha; leaving it here as well would fade the branch
        // twice.
        state.alpha = 1.0f;
        state.clip = screen;  // the picture's own bounds; what clips the branch as shown clips the picture
    }
    for (Entry& entry : std::span(entries).subspan(first)) {
        entry.state = state;
        entry.layer = layer;
    }
    for (const auto& child : object.Children()) {
        if (child->IsActiveSelf()) {
            GatherBranch(*child, state, layer);
        }
    }
}

void CanvasStack::DissolveParted() {
    std::vector<bool> isParted(layers.size(), false);
    std::vector<bool> hasEnded(layers.size(), false);
    int last = NoLayer;
    for (const Entry& entry : entries) {
        if (entry.layer != last) {
            if (last != NoLayer) {
                hasEnded[static_cast<std::size_t>(last)] = true;
            }
            // Meeting a layer again after its run has ended means that something was sorted in
            // between: layers 0, 0, none, 0 mark layer 0 as parted at the fourth entry.
            if (entry.layer != NoLayer && hasEnded[static_cast<std::size_t>(entry.layer)]) {
                isParted[static_cast<std::size_t>(entry.layer)] = true;
            }
            last = entry.layer;
        }
    }
    for (Entry& entry : entries) {
        if (entry.layer != NoLayer && isParted[static_cast<std::size_t>(entry.layer)]) {
            // The shown state is worked out through the entry's layer, so this must come before
            // the layer is cleared. The layer itself stays in the list, which keeps the other
            // entries' indices valid.
            entry.state = ShownState(entry);
            entry.layer = NoLayer;
        }
    }
}

CanvasState CanvasStack::ShownState(const Entry& entry) const {
    if (entry.layer == NoLayer) {
        return entry.state;
    }
    const Layer& layer = layers[static_cast<std::size_t>(entry.layer)];
    CanvasState shown = entry.state;
    shown.toScreen = layer.toShown * shown.toScreen;
    // The clip at rest is moved to where the layer is shown, then cut by what clips the layer from
    // outside.
    shown.clip = layer.toShown.Bounds(shown.clip).Intersection(layer.clip);
    shown.alpha *= layer.alpha;
    return shown;
}

const CanvasStack::Entry* CanvasStack::Raycast(Vec2 point) const {
    // Searching from the end finds the frontmost entry first. The result points into the entries,
    // so the next Gather invalidates it.
    const auto hit = std::find_if(entries.rbegin(), entries.rend(), [this, point](const Entry& entry) {
        return entry.state.blocksRaycasts && entry.element->CatchesPointer() &&
               ShownState(entry).clip.Contains(point) && entry.element->GetRectTransform().Contains(point);
    });
    return hit != entries.rend() ? &*hit : nullptr;
}

void CanvasStack::Draw(DrawList& list, Atlas& atlas) const {
    int open = NoLayer;
    for (const Entry& entry : entries) {
        if (entry.layer != open) {
            // This also runs when no layer is open, as when the first layer follows plain entries.
            list.EndLayer();
            if (entry.layer != NoLayer) {
                const Layer& layer = layers[static_cast<std::size_t>(entry.layer)];
                list.BeginLayer(layer.element, layer.toShown, layer.alpha, layer.clip);
            }
            open = entry.layer;
        }
        if (entry.state.alpha > 0.0f && entry.state.toScreen.Determinant() != 0.0f) {
            CallLogged([&] { entry.element->Draw(Brush(list, atlas, entry.state)); });
        }
    }
    list.EndLayer();
}

}  // namespace Engine
