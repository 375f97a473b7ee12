#pragma once

#include <cstddef>

namespace vosk {

/// Puts the heap on the kernel's 2 MiB pages where it gives them to memory that asks for them (transparent huge pages
/// in "madvise" or "always" mode), so that the game's many small objects spread over far fewer pages. The first call
/// sets the allocator up and grows the heap by a reserve of address space, which is advised before anything touches
/// it; later calls advise what the heap has grown by since, so call it at start-up and once a frame (cheap then).
/// Main thread only. Does nothing, and answers false, off Linux, in sanitizer builds, where the allocator is not the
/// C library's own, where the kernel gives no such pages, and when `VOSK_LARGE_PAGES=0` asks for the plain heap.
bool UseLargePagesForHeap();

/// The bytes that the allocator has handed out and not had back, whichever pages they lie on; 0 where it cannot say.
/// Unlike the resident size, it does not step by whole pages as the heap grows.
/// Freed cache-line-aligned blocks that are kept for reuse by size count as in use.
size_t HeapBytesInUse();

}  // namespace vosk
