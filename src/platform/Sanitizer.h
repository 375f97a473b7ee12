#pragma once

// What the build was instrumented with, for the few places that behave or measure differently under it. These are
// macros too, as some uses must leave out whole definitions.

/// Built with the address sanitizer (which brings the leak checker with it).
#if defined(__SANITIZE_ADDRESS__)
#define VOSK_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VOSK_ADDRESS_SANITIZER 1
#endif
#endif

/// Built with a sanitizer that brings its own allocator (address, thread or memory). That allocator takes none of the
/// C library's heap settings and holds freed memory back for a while, so the heap's pages and the resident size say
/// little about what the program uses.
#if defined(VOSK_ADDRESS_SANITIZER) || defined(__SANITIZE_THREAD__)
#define VOSK_SANITIZER_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define VOSK_SANITIZER_ALLOCATOR 1
#endif
#endif

namespace vosk {

#if defined(VOSK_SANITIZER_ALLOCATOR)
inline constexpr bool kSanitizerAllocator = true;
#else
inline constexpr bool kSanitizerAllocator = false;
#endif

}  // namespace vosk
