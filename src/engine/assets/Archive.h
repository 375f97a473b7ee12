#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vosk {

/// Named files in a zip or a folder. Every operation throws `std::runtime_error` on damaged data.
class Archive {
public:
    using Files = std::map<std::string, std::vector<uint8_t>>;

    /// No entry may claim more than this, nor a whole zip more than `kLargestTotal`.
    static constexpr uint64_t kLargestEntry = 256u << 20;
    static constexpr uint64_t kLargestTotal = 2048u << 20;

    static std::unique_ptr<Archive> OpenZip(std::vector<uint8_t> bytes);
    static std::unique_ptr<Archive> OpenZipFile(const std::filesystem::path& path);
    /// The regular files below `root`; links are left out. A missing folder is an empty one.
    static std::unique_ptr<Archive> OpenFolder(const std::filesystem::path& root);

    /// The same files always give the same bytes.
    static std::vector<uint8_t> MakeZip(const Files& files);

    virtual ~Archive() = default;

    /// Relative paths with '/' between their parts.
    const std::vector<std::string>& Names() const { return _names; }
    /// What the entries say they hold together; 0 for a folder.
    uint64_t ClaimedSize() const { return _claimedSize; }
    /// The content of `Names()[index]`.
    virtual std::vector<uint8_t> Read(size_t index) = 0;
    /// Reads `Names()[index]` through, which checks it, keeping at most a few megabytes at a time. Returns early,
    /// unchecked, once `stop` is set.
    virtual void Check(size_t index, const std::atomic<bool>& stop) { Read(index); }

protected:
    std::vector<std::string> _names;
    uint64_t _claimedSize = 0;
};

/// Throws `std::runtime_error` when the file cannot be read.
std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& path);
/// Makes the folders and replaces the file in one step. Throws `std::runtime_error` on failure.
void WriteFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

}  // namespace vosk
