/*
 * Downloads run against a small HTTP server that the test plays itself, polling both ends in one
 * loop. Publish sets the bytes on offer, Answer sends them from the offset a request names and
 * notes that offset, and Finish polls until the download is done. The data folder is a temporary
 * one, so the tests judge by the note that comes out, the offsets asked for and the files left
 * behind.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/assets/BundleDownload.h"
#include "platform/Files.h"
#include "platform/Tcp.h"
#include "tests/support/TestBundle.h"

namespace vosk::test {
namespace {

namespace fs = std::filesystem;

struct BundleDownloads : testing::Test {
    // Members are built before this body runs, so the folder already exists here.
    BundleDownloads() { Files::SetDataFolder(folder.Path()); }

    void Publish(const std::string& text) {
        const std::vector<uint8_t> zip = ZipOf({{"Note.wav", SilentWav(500)}, {"Note.txt", text}});
        published.assign(zip.begin(), zip.end());
    }

    void Answer(TcpSocket& peer, const std::string& request) {
        constexpr std::string_view kRange = "Range: bytes=";
        const size_t range = request.find(kRange);
        // Without the header everything is sent from 0; for "bytes=100-" stoul stops at the dash
        // and gives 100.
        const size_t from = range == request.npos ? 0 : std::stoul(request.substr(range + kRange.size()));
        requestedFrom.push_back(from);
        // The length promises all that remains even when cutAfter sends less, so the client can
        // tell a cut body from a whole one.
        const std::string answer = fmt::format("HTTP/1.1 {} Here\r\nContent-Length: {}\r\n\r\n{}", from ? 206 : 200,
                                               published.size() - from, published.substr(from, cutAfter));
        peer.Send(std::vector<uint8_t>(answer.begin(), answer.end()));
        peer.Close();
    }

    /// The bundle's note, or "failed".
    std::string Finish(BundleDownload&& download) {
        std::unique_ptr<TcpSocket> peer;
        for (int attempt = 0; !download.IsDone() && attempt < 20'000; ++attempt) {
            std::vector<uint8_t> request;
            if (!peer) peer = listener.Accept();
            if (peer && peer->Receive(request) > 0) Answer(*peer, {request.begin(), request.end()});
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Full progress and an empty error must go together, so running out of attempts with no
        // error set fails here.
        EXPECT_EQ(download.Progress() == 1, download.Error().empty());
        return download.GetBundle() ? std::string(download.GetBundle()->Load<TextAsset>("Note")->Text()) : "failed";
    }
    std::string Fetch(int version) { return Finish(BundleDownload(url, version)); }

    std::vector<std::string> Cached() const { return Archive::OpenFolder(BundleCache::Folder())->Names(); }

    TemporaryFolder folder;
    TcpListener listener;
    // Needs the listener's port, so the listener must stay declared above it.
    const std::string url = fmt::format("http://127.0.0.1:{}/Notes.bundle", listener.Port());
    std::string published;
    size_t cutAfter = std::string::npos;
    std::vector<size_t> requestedFrom;
};

TEST_F(BundleDownloads, EachVersionIsFetchedOnceAndReplacesTheLast) {
    Publish("one");
    EXPECT_EQ(Fetch(1), "one");
    Publish("two");
    // Still the old text and no second request, because version 1 comes from the cache.
    EXPECT_EQ(Fetch(1), "one");
    EXPECT_EQ(requestedFrom.size(), 1u);
    // Without a version the cached copy is passed over, and the next check shows that no file is
    // kept.
    EXPECT_EQ(Finish(BundleDownload(url)), "two");
    EXPECT_EQ(Fetch(2), "two");
    EXPECT_EQ(Cached(), std::vector<std::string>{"notes/2.bundle"});
    BundleCache::Clear();
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

TEST_F(BundleDownloads, ACutDownloadResumes) {
    Publish("whole");
    cutAfter = 100;
    EXPECT_EQ(Fetch(1), "failed");
    cutAfter = std::string::npos;
    EXPECT_EQ(Fetch(1), "whole");
    // The second request starts at 100, so the first 100 bytes outlived the failed download.
    EXPECT_EQ(requestedFrom, (std::vector<size_t>{0, 100}));
}

TEST_F(BundleDownloads, DamageNeverEntersTheCacheAndIsFetchedAgainWhenItHappensThere) {
    Publish("sound");
    const std::string sound = published;
    // Zeroes one byte of the wav's silence; the size stays right, so only a check of the contents
    // can notice.
    published[published.find(std::string(50, '\x80'))] = 0;
    const std::string damaged = published;
    EXPECT_EQ(Fetch(1), "failed");
    EXPECT_TRUE(Cached().empty());

    published = sound;
    EXPECT_EQ(Fetch(1), "sound");
    ASSERT_TRUE(Files::WriteAtomic(BundleCache::Folder() / Cached().at(0), damaged));
    EXPECT_EQ(Fetch(1), "sound");
    // One request for the damaged bundle, one for the sound one, one after the cached file was
    // overwritten.
    EXPECT_EQ(requestedFrom.size(), 3u);
}

TEST_F(BundleDownloads, ABundleLargerThanTheTableSaysIsRefusedAsItArrives) {
    Publish("big");
    EXPECT_EQ(Finish(BundleDownload(url, 1, static_cast<int64_t>(published.size()) - 1)), "failed");
    EXPECT_TRUE(Cached().empty());
    EXPECT_EQ(Finish(BundleDownload(url, 1, static_cast<int64_t>(published.size()))), "big");
}

// Hundreds of megabytes of zeros in a small file: read through beside the frames, never inside one.
TEST_F(BundleDownloads, ALargeBundleIsCheckedWithoutHoldingUpTheCaller) {
    const std::string zeros(128u << 20, '\0');
    const std::vector<uint8_t> zip = ZipOf({{"Zeros.bytes", zeros}, {"Zeros2.bytes", zeros}, {"Note.txt", "bomb"}});
    published.assign(zip.begin(), zip.end());
    BundleDownload download(url, 1, static_cast<int64_t>(published.size()));
    std::unique_ptr<TcpSocket> peer;
    int callsWhileChecking = 0;
    for (int attempt = 0; !download.IsDone() && attempt < 60'000; ++attempt) {
        std::vector<uint8_t> request;
        if (!peer) peer = listener.Accept();
        if (peer && peer->Receive(request) > 0) Answer(*peer, {request.begin(), request.end()});
        // All bytes are in but progress is below 1, so the check is still running; if it blocked
        // the caller, this would count to 1 at most.
        if (download.BytesReceived() == static_cast<int64_t>(published.size()) && download.Progress() < 1) {
            ++callsWhileChecking;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_GT(callsWhileChecking, 1);
    ASSERT_TRUE(download.GetBundle()) << download.Error();
    EXPECT_EQ(download.GetBundle()->Load<TextAsset>("Note")->Text(), "bomb");
}

TEST_F(BundleDownloads, ANameCannotLeadOutOfTheCache) {
    for (const char* name : {"../../x", "..", "a\\b", ""}) {
        EXPECT_EQ(Finish(BundleDownload(fmt::format("http://127.0.0.1:{}/{}", listener.Port(), name), 1)), "failed");
    }
    // Not even an empty cache folder may remain.
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

}  // namespace
}  // namespace vosk::test
