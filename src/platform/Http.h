#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace vosk {

/// One HTTP or HTTPS download, running from its construction; destroying it cancels it. Certificates are verified,
/// only http(s) redirects are followed, and 30 s without a byte, or 30 s in which less than `kSlowestBytesPerSecond`
/// came on average, is a failure. Main thread only.
class HttpDownload {
public:
    /// Downloads into `Body`.
    explicit HttpDownload(const std::string& url);
    /// Downloads into `file`, which appears only when it is complete. Until then the bytes are in "<file>.part", and
    /// a later download to the same file asks only for the rest: put the version into the file's name. With a
    /// `largest` size, a file that grows past it is a failure, and its bytes are dropped.
    HttpDownload(const std::string& url, const std::filesystem::path& file, int64_t largest = 0);

    static constexpr int64_t kSlowestBytesPerSecond = 1024;
    ~HttpDownload();

    /// Advances the downloads, then tells whether this one has ended, well or not.
    bool IsDone();
    /// Empty unless it failed. An HTTP status of 400 or more is a failure.
    const std::string& Error() const;
    const std::string& Body() const;
    /// Counts the bytes that an earlier attempt left, too.
    int64_t BytesReceived() const;
    /// From 0 to 1; 0 while the size is unknown.
    float Progress() const;

    /// Advances every download without waiting.
    static void PollAll();
    /// Waits in real time until every download has ended or gone quiet, so that none is outrun by a manual clock.
    static void SettleAll();

private:
    struct Transfer;
    std::unique_ptr<Transfer> _transfer;
};

}  // namespace vosk
