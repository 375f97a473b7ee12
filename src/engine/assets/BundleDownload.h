#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace vosk {

class Archive;
class Bundle;
class HttpDownload;

/// The downloaded bundles in the data folder, one version of each.
class BundleCache {
public:
    static std::filesystem::path Folder();
    static void Clear();
};

/// Fetches a bundle and opens it, running from its construction; destroying it cancels it. Reading a bundle through
/// to check it runs on a thread of its own, so that the frames go on meanwhile.
class BundleDownload {
public:
    /// Leaves the cache alone.
    explicit BundleDownload(const std::string& url);
    /// Answered from the cache when that version is there and sound; a cached file is read through again only when
    /// it has changed since it was last. An interrupted download resumes, and only a bundle whose every entry reads
    /// back enters the cache, where it replaces the other versions. A bundle larger than `size` (when it is above 0) is
    /// refused as it arrives.
    BundleDownload(const std::string& url, int version, int64_t size = 0);
    ~BundleDownload();

    /// Advances the download, then tells whether it has ended, well or not.
    bool IsDone();
    /// Empty unless it failed.
    const std::string& Error() const { return _error; }
    /// From 0 to 1, and 1 only once the bundle is open.
    float Progress() const;
    int64_t BytesReceived() const;
    /// Nothing until it is done, and after a failure.
    const std::shared_ptr<Bundle>& GetBundle() const { return _bundle; }

    /// Waits in real time until no bundle is being checked, so that no check is outrun by a manual clock.
    static void SettleAll();

private:
    enum class Checked { kCached, kDownloaded, kBody };

    void OpenCached();
    void StartTransfer(const std::string& url, int64_t size);
    void Finish();
    /// Reads `archive` through on the checking thread; `Opened` follows on this one.
    void Check(std::unique_ptr<Archive> archive, Checked what);
    void Opened();

    std::string _name, _url;
    int64_t _size = 0;
    std::filesystem::path _cached;
    std::unique_ptr<HttpDownload> _transfer;
    int64_t _received = 0;
    std::string _error;
    std::shared_ptr<Bundle> _bundle;

    struct Checking;
    std::unique_ptr<Checking> _checking;
};

}  // namespace vosk
