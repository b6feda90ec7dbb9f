#pragma once

#include "engine/canvas/CanvasElement.h"

#include <span>
#include <vector>

namespace Engine {

class Canvas;

/// The enabled elements of all canvases at one moment, from back to front. It holds plain pointers, so it is gathered
/// afresh for every use.
class CanvasStack {
public:
    /// A branch drawn as one picture: its entries' states are those of the branch at rest, which `toShown` places
    /// where it is seen, faded by `alpha` and within `clip`.
    struct Layer {
        const CanvasLayer* element = nullptr;
        Affine2 toShown;
        float alpha = 1.0f;
        Box clip;
    };

    struct Entry {
        CanvasElement* element = nullptr;
        CanvasState state;
        int layer = NoLayer;  // in `Layers()`
    };

    static constexpr int NoLayer = -1;

    void Gather(std::span<Canvas* const> roots, Vec2 screenSize);

    std::span<const Entry> Entries() const { return entries; }
    std::span<const Layer> Layers() const { return layers; }
    /// The entry's state as it is seen: in a layer, placed, clipped and faded as the layer is.
    CanvasState ShownState(const Entry& entry) const;
    /// The frontmost element that stops a pointer at this point of the screen.
    const Entry* Raycast(Vec2 point) const;
    void Draw(DrawList& list, Atlas& atlas) const;

private:
    void GatherBranch(const Object& object, CanvasState state, int layer);
    /// Gives the entries of a layer that sorting has parted the state they are shown with, and no layer.
    void DissolveParted();

    std::vector<Entry> entries;
    std::vector<Layer> layers;
    Box screen;
};

}  // namespace Engine
