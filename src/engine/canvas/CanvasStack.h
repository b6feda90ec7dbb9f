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
    struct Entry {
        CanvasElement* element = nullptr;
        CanvasState state;
    };

    void Gather(std::span<Canvas* const> roots, Vec2 screenSize);

    std::span<const Entry> Entries() const { return entries; }
    /// The frontmost element that stops a pointer at this point of the screen.
    const Entry* Raycast(Vec2 point) const;
    void Draw(DrawList& list, Atlas& atlas) const;

private:
    void GatherBranch(const Object& object, CanvasState state);

    std::vector<Entry> entries;
};

}  // namespace Engine
