#include "platform/Memory.h"

#include <cstddef>
#include <mutex>
#include <new>

#if defined(__linux__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <type_traits>
#endif

#include "platform/Log.h"
#include "platform/Sanitizer.h"

namespace vosk {

// A sanitizer brings its own allocator, which the settings below would not reach.
#if defined(__linux__) && defined(__GLIBC__) && !defined(VOSK_SANITIZER_ALLOCATOR)

namespace {

/// Each growth of the heap asks for this much beyond the request, and trimming keeps as much, so the heap grows
/// seldom and mostly into pages that are advised before their first touch.
constexpr size_t kReserve = size_t{64} << 20;
/// The free end of the heap goes back to the system only beyond this.
constexpr size_t kTrimThreshold = 2 * kReserve;
/// Blocks below this come from the heap rather than from mappings of their own (the allocator's largest).
constexpr size_t kOwnMappingThreshold = size_t{32} << 20;

struct HeapAdvice {
    bool decided = false;
    bool on = false;
    uintptr_t start = 0;
    uintptr_t advisedEnd = 0;
};

HeapAdvice g_heap;

uintptr_t HeapEnd() { return reinterpret_cast<uintptr_t>(sbrk(0)); }

bool KernelGivesLargePages() {
    std::ifstream file("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string modes;
    std::getline(file, modes);
    return modes.find("[madvise]") != std::string::npos || modes.find("[always]") != std::string::npos;
}

bool PlainHeapAsked() {
    const char* value = std::getenv("VOSK_LARGE_PAGES");
    return value && std::string_view(value) == "0";
}

/// The start of the program's break area, where the allocator's main heap lies.
uintptr_t HeapStart() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (!line.ends_with("[heap]")) continue;
        return static_cast<uintptr_t>(std::strtoull(line.c_str(), nullptr, 16));
    }
    return 0;
}

void Advise(uintptr_t end) {
    if (madvise(reinterpret_cast<void*>(g_heap.start), end - g_heap.start, MADV_HUGEPAGE) != 0) {
        Debug::LogWarning("The heap could not be advised onto large pages");
    }
    g_heap.advisedEnd = end;
}

bool SetUp() {
    if (PlainHeapAsked() || !KernelGivesLargePages()) return false;
    if (!mallopt(M_MMAP_THRESHOLD, static_cast<int>(kOwnMappingThreshold)) ||
        !mallopt(M_TOP_PAD, static_cast<int>(kReserve)) || !mallopt(M_TRIM_THRESHOLD, static_cast<int>(kTrimThreshold)))
        return false;
    // Blocks that the free end of the heap cannot hold make it grow now, by the last of them and the reserve (which
    // stays, being below the trim threshold).
    const uintptr_t before = HeapEnd();
    g_heap.start = HeapStart();
    constexpr size_t kBlock = kOwnMappingThreshold / 2;
    void* blocks[kReserve / kBlock + 2] = {};
    bool inHeap = g_heap.start != 0;
    for (void*& block : blocks) {
        block = std::malloc(kBlock);
        const auto address = reinterpret_cast<uintptr_t>(block);
        // Under a tool that brings its own allocator the blocks lie elsewhere, and the settings above did nothing.
        inHeap &= address >= g_heap.start && address < HeapEnd();
        if (!inHeap || HeapEnd() - before >= kReserve) break;
    }
    for (void* block : blocks) std::free(block);
    if (!inHeap) return false;
    Advise(HeapEnd());
    return true;
}

}  // namespace

bool UseLargePagesForHeap() {
    if (!g_heap.decided) {
        g_heap.decided = true;
        g_heap.on = SetUp();
        Debug::Log("The heap is on {} pages", g_heap.on ? "large" : "ordinary");
        return g_heap.on;
    }
    if (!g_heap.on) return false;
    // The kernel does not carry the advice over to the part that a growth adds, nor does the allocator say when it
    // grows; so this looks for growth (and for a trim followed by growth, which ends at another place).
    if (const uintptr_t end = HeapEnd(); end != g_heap.advisedEnd) {
        if (end > g_heap.start) Advise(end);
    }
    return true;
}

size_t HeapBytesInUse() { return mallinfo2().uordblks; }

namespace {

/// The scene's objects and components are aligned to cache lines, and the allocator serves such a block by cutting
/// it from a free one that is larger by the alignment, giving back the slivers on either side. A block freed so is
/// then too small for the next request of its own size, so objects that come and go (a monster that dies and
/// spawns again, the sparks of a hit) take fresh memory at the top of the heap each time and leave slivers behind.
/// Freed blocks of these sizes are kept, by size, for the next request of that size instead.
class AlignedBlocks {
public:
    static constexpr size_t kAlignment = 64;
    static constexpr size_t kLargest = 4096;
    /// Beyond this the blocks go back to the allocator, so that a scene taken down whole does not stay held.
    static constexpr size_t kMostKept = size_t{4} << 20;

    static bool Keeps(size_t size, std::align_val_t alignment) {
        return static_cast<size_t>(alignment) == kAlignment && size > 0 && size <= kLargest;
    }

    void* Take(size_t size) {
        const size_t index = Index(size);
        {
            const std::lock_guard lock(_mutex);
            if (Block* block = _free[index]) {
                _free[index] = block->next;
                _keptBytes -= Size(index);
                return block;
            }
        }
        return std::aligned_alloc(kAlignment, Size(index));
    }

    void Give(void* memory, size_t size) {
        const size_t index = Index(size);
        {
            const std::lock_guard lock(_mutex);
            if (_keptBytes + Size(index) <= kMostKept) {
                _free[index] = new (memory) Block{_free[index]};
                _keptBytes += Size(index);
                return;
            }
        }
        std::free(memory);
    }

    /// The size that a block was asked with, from the block (for a delete that is not told).
    static size_t SizeOf(void* memory) { return malloc_usable_size(memory) / kAlignment * kAlignment; }

private:
    struct Block {
        Block* next;
    };

    static size_t Index(size_t size) { return (size + kAlignment - 1) / kAlignment - 1; }
    static size_t Size(size_t index) { return (index + 1) * kAlignment; }

    std::mutex _mutex;
    Block* _free[kLargest / kAlignment] = {};
    size_t _keptBytes = 0;
};

// Never destroyed, as blocks may still be freed while the program ends.
static_assert(std::is_trivially_destructible_v<AlignedBlocks>);
constinit AlignedBlocks g_alignedBlocks;

}  // namespace

#else

bool UseLargePagesForHeap() { return false; }

size_t HeapBytesInUse() { return 0; }

#endif

}  // namespace vosk

#if defined(__linux__) && defined(__GLIBC__) && !defined(VOSK_SANITIZER_ALLOCATOR)

// The program's blocks aligned beyond the allocator's own alignment; those of the kept sizes come from the blocks kept.

void* operator new(std::size_t size, std::align_val_t alignment) {
    const auto align = static_cast<size_t>(alignment);
    for (;;) {
        void* memory = nullptr;
        if (vosk::AlignedBlocks::Keeps(size, alignment)) {
            memory = vosk::g_alignedBlocks.Take(size);
        } else if (size <= SIZE_MAX - align) {
            // A size within the alignment of the largest would wrap when rounded up, and cannot be had.
            memory = std::aligned_alloc(align, (std::max(size, size_t{1}) + align - 1) / align * align);
        }
        if (memory) return memory;
        const std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

void* operator new[](std::size_t size, std::align_val_t alignment) { return operator new(size, alignment); }

void operator delete(void* memory, std::size_t size, std::align_val_t alignment) noexcept {
    if (!memory) return;
    if (vosk::AlignedBlocks::Keeps(size, alignment)) {
        vosk::g_alignedBlocks.Give(memory, size);
    } else {
        std::free(memory);
    }
}

void operator delete(void* memory, std::align_val_t alignment) noexcept {
    if (!memory) return;
    operator delete(memory, vosk::AlignedBlocks::SizeOf(memory), alignment);
}

void operator delete[](void* memory, std::align_val_t alignment) noexcept { operator delete(memory, alignment); }

void operator delete[](void* memory, std::size_t, std::align_val_t alignment) noexcept {
    operator delete(memory, alignment);
}

#endif
