#pragma once

namespace Engine {

/// Sets how the C library's allocator keeps memory, for a program that plays the game. Called first thing in `main`,
/// before any thread is started.
void TuneAllocator();

}  // namespace Engine
