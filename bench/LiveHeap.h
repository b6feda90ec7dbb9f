#pragma once

#include <cstddef>

namespace Testing {

/// Bytes in the live allocations of the whole process, the graphics driver's and the libraries' included. They are
/// counted at every allocation and release, so that what the C library keeps back for reuse does not count.
std::size_t LiveHeapBytes();

}  // namespace Testing
