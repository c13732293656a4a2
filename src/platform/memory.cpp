/*
 * Asks glibc to return unused heap memory to the system; elsewhere it does nothing.
 */
#include "platform/memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {

void give_back_freed_memory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace platform
