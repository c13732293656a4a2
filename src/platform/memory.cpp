#include "platform/memory.h"

// Any header of the C library's says whose it is; without one, the test below would always fail.
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {

#ifdef __GLIBC__
namespace {

/// Every thread that allocates would otherwise get a heap of its own. The sound thread decodes
/// effects and songs, megabytes that come and go, and the free space at the top of such a heap
/// stays in memory until a great deal has gathered there: handing memory back does not reach it,
/// and over a long game it creeps up. With one heap for all, handing back frees all of it. Set
/// before `main`, so that no thread has a heap of its own yet; the other threads allocate seldom,
/// and hold the heap's lock only for moments.
[[maybe_unused]] const int one_heap = mallopt(M_ARENA_MAX, 1);

}  // namespace
#endif

void give_back_freed_memory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace platform
