#pragma once

#include "engine/render/models/MeshData.h"
#include "tests/support/RestPoses.h"

#include <string>
#include <vector>

namespace Testing {

/// How a toy reads from above in the ways it comes to rest: the colours that cover much of what is seen, and the
/// shape of its outline. Both come from drawing the model's own colours, unlit, as seen from straight above.
struct ToyLook {
    // The families of colour ("red", "pink", "white", "brown"...) that each cover 15 per cent of what is seen or more,
    // the dominant one first: a ladybird is red and black, an apple only red.
    std::vector<std::string> colours;

    /// The outline in one way of resting: its reach from its middle in evenly spread directions, over its mean reach.
    struct View {
        std::vector<float> reach;
        float fill = 1;  // of the area inside the outline that is drawn: a ring shows its hole
        float share = 0;
    };
    std::vector<View> views;  // the commonest ways of resting
    float size = 0;           // the mean reach of the outline, in units
};

/// How unlike two outlines are, turned and mirrored to fit each other best: 0 for one shape, about 0.2 for a disc and
/// a star. Every common view of each toy is held against the nearest view of the other.
float OutlineDistance(const ToyLook& a, const ToyLook& b);

ToyLook LookOf(const Engine::MeshData& mesh, const std::vector<RestPose>& poses);

/// Whether a player would take one toy for the other at a glance: the same colours and an outline of like size and
/// shape.
bool LookAlike(const ToyLook& a, const ToyLook& b);

}  // namespace Testing
