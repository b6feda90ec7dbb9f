#pragma once

#include <filesystem>

namespace Engine {

/// A baked sound. Only an output reads its samples, so a game without one never loads any.
struct AudioClip {
    std::filesystem::path file;
    float seconds = 0;
};

}  // namespace Engine
