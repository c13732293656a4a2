#pragma once

// The game is built for every 64-bit x86 machine, whose vectors hold four pixels; most machines of
// late hold eight. A function marked `WIDE_LOOPS` is built for both, and the loader takes the one
// that suits the machine, once, at start. A marked function is always called, never inlined, so
// the mark is kept to those that go over whole rows. Elsewhere it is empty, and a build may set it
// empty itself (`-DWIDE_LOOPS=`) to see what the baseline does.
#ifndef WIDE_LOOPS
#if defined(__x86_64__) && defined(__ELF__) && defined(__has_attribute)
#if __has_attribute(target_clones)
#define WIDE_LOOPS [[gnu::target_clones("arch=x86-64-v3", "default")]]
#endif
#endif
#endif
#ifndef WIDE_LOOPS
#define WIDE_LOOPS
#endif
