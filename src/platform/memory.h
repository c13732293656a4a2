#pragma once

namespace platform {

/// Hands the pages that the heap holds free back to the system. After a burst of loading, the
/// buffers of what was read leave holes all through the heap, which would otherwise stay resident
/// until they happen to be reused. It takes a tenth of a millisecond or so, and about one after
/// a burst that left several megabytes free.
void give_back_freed_memory();

}  // namespace platform
