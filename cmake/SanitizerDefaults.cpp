// Linked into every program of a build with the address sanitizer.

// The leak checker of this toolchain records each block of thread-local storage that the C library hands out for a
// library loaded at run time. When such a block begins 16 bytes past a page boundary, it takes the 16 bytes before it
// for a header of the C library and scans the range that they seem to give; they are the allocator's own header, so
// the scan starts near address zero and the check dies at exit ("Tracer caught signal 11"). Without the interception
// the check still finds those blocks, from the C library's own table of them, so no leak goes unseen.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
