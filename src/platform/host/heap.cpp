#include "platform/host/heap.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace platform {

// The sound thread keeps OpenAL's copy of each effect and each song's decoder, and lets go of
// them as effects make room and songs change. In a heap of its own, what it let go could serve
// only its own next blocks, which seldom fit, and its free pages were held there beside the game's:
// by the last area of the main road 1.3 MiB of them, where the third minute had 0.4. Shared, what
// one thread lets go serves the other's next blocks, and what the sound thread hands back covers
// the whole.
void share_one_heap() {
#ifdef M_ARENA_MAX
    mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace platform
