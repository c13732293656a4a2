#pragma once

namespace platform {

/// Has every thread take its memory from one heap, the game's, where the C library would give
/// each thread that allocates a heap of its own. Call it first thing in `main`, before any thread
/// starts: the library settles how many heaps there may be as the first of them is made.
void share_one_heap();

}  // namespace platform
