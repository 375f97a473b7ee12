#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <new>
#include <sstream>
#include <string>

#include "platform/Sanitizer.h"
#include "tests/support/EngineTest.h"

// Declared by the standard header only where sized deallocation is on.
void operator delete(void* memory, std::size_t size, std::align_val_t alignment) noexcept;

namespace vosk::test {
namespace {

/// Why the heap stays on ordinary pages here, or nothing where it should not.
std::string PlainHeapReason() {
#if !defined(__linux__)
    return "not Linux";
#else
    if (kSanitizerAllocator) return "a sanitizer's allocator";
    if (const char* value = std::getenv("VOSK_LARGE_PAGES"); value && std::string(value) == "0")
        return "the plain heap is asked for";
    std::ifstream file("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string modes;
    std::getline(file, modes);
    if (modes.find("[madvise]") == std::string::npos && modes.find("[always]") == std::string::npos)
        return "the kernel gives no large pages";
    return "";
#endif
}

/// Whether the kernel marks the mapping that holds `address` as advised for large pages.
bool IsAdvised(const void* address) {
    const auto place = reinterpret_cast<uintptr_t>(address);
    std::ifstream smaps("/proc/self/smaps");
    bool inside = false;
    for (std::string line; std::getline(smaps, line);) {
        if (line.starts_with("VmFlags:")) {
            if (inside) return (line + " ").find(" hg ") != std::string::npos;
            continue;
        }
        uintptr_t start = 0, end = 0;
        char dash = 0;
        std::istringstream range(line);
        if (range >> std::hex >> start >> dash >> end && dash == '-' && line.find(':') > line.find(' ')) {
            inside = start <= place && place < end;
        }
    }
    return false;
}

class Heap : public EngineTest {};

TEST_F(Heap, LargeBlocksAndTheHeapsGrowthLieOnPagesAdvisedAsLarge) {
    if (const std::string reason = PlainHeapReason(); !reason.empty()) GTEST_SKIP() << reason;
    StartEngine();
    // Larger than blocks that would otherwise get mappings of their own.
    const auto block = std::make_unique_for_overwrite<char[]>(size_t{8} << 20);
    // More than the heap keeps in reserve, so that it must grow.
    std::vector<std::unique_ptr<char[]>> more;
    for (int i = 0; i < 6; ++i) more.push_back(std::make_unique_for_overwrite<char[]>(size_t{16} << 20));
    RunFrames();
    EXPECT_TRUE(IsAdvised(block.get()));
    EXPECT_TRUE(IsAdvised(more.front().get()));
    EXPECT_TRUE(IsAdvised(more.back().get()));
}

TEST(HeapBlocks, AFreedCacheLineBlockServesTheNextRequestOfItsSize) {
    if (kSanitizerAllocator) GTEST_SKIP() << "a sanitizer's allocator";
    constexpr auto kLine = std::align_val_t{64};
    // Sizes as objects and components have them, at the edges of the sizes kept together.
    for (const size_t size : {size_t{1}, size_t{64}, size_t{65}, size_t{200}, size_t{4096}}) {
        SCOPED_TRACE(size);
        void* first = operator new(size, kLine);
        void* second = operator new(size, kLine);
        ASSERT_NE(first, second);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(first) % 64, 0u);
        // One freed with its size, one without (as a delete that is not told gives it back).
        operator delete(first, size, kLine);
        operator delete(second, kLine);
        void* again = operator new(size, kLine);
        void* againToo = operator new(size, kLine);
        EXPECT_EQ(again, second);
        EXPECT_EQ(againToo, first);
        // Written whole: the block is as large as asked.
        std::memset(again, 1, size);
        std::memset(againToo, 2, size);
        operator delete(again, size, kLine);
        operator delete(againToo, size, kLine);
    }
}

TEST(HeapBlocks, ARequestThatCannotBeMetCallsTheNewHandlerAndThenFails) {
    // A sanitizer's allocator reports such a request rather than failing it.
    if (kSanitizerAllocator) GTEST_SKIP() << "a sanitizer's allocator";
    static int calls = 0;
    // The handler may free memory and let the request be tried again; this one gives up after the first time.
    const auto giveUp = [] {
        ++calls;
        std::set_new_handler(nullptr);
    };
    const std::new_handler previous = std::set_new_handler(giveUp);
    struct Case {
        size_t size;
        size_t alignment;
    };
    // Beyond any address space, and so close to the largest size that rounding it to the alignment would wrap.
    for (const Case& request :
         {Case{size_t{1} << 62, 0}, Case{size_t{1} << 62, 64}, Case{SIZE_MAX - 8, 64}, Case{SIZE_MAX - 8, 4096}}) {
        SCOPED_TRACE(testing::Message() << request.size << " aligned to " << request.alignment);
        calls = 0;
        std::set_new_handler(giveUp);
        void* volatile memory = nullptr;
        EXPECT_THROW(memory = request.alignment == 0 ? operator new(request.size) :
                                                     operator new(request.size, std::align_val_t{request.alignment}),
                     std::bad_alloc);
        EXPECT_EQ(memory, nullptr);
        EXPECT_EQ(calls, 1);
    }
    std::set_new_handler(previous);
}

}  // namespace
}  // namespace vosk::test
