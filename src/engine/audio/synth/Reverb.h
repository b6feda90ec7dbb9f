#pragma once

#include <vector>

namespace Engine::Synth {

/// One stereo sample.
struct Frame {
    float left = 0;
    float right = 0;
};

/// Sets the sound in a small, soft hall, and lengthens it by the hall's tail.
void AddReverb(std::vector<Frame>& frames, float share);

}  // namespace Engine::Synth
