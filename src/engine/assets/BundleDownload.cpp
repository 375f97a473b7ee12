/*
 * Brings a bundle from the cache or the network to an open `Bundle`, reading its entries through
 * before it is trusted unless a mark vouches for the cached file. The constructor tries the cache,
 * then starts a transfer; after that only calls to `IsDone` move things on, from transfer to
 * `Finish`, `Check` and `Opened`. An empty `_cached` means the bundle stays in memory. Large
 * archives are read on another thread, while the members of the download are changed on the
 * caller's.
 */
#include "engine/assets/BundleDownload.h"

#include <atomic>
#include <future>
#include <thread>

#include "engine/assets/Archive.h"
#include "engine/assets/Bundle.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Log.h"

namespace vosk {
namespace {

namespace fs = std::filesystem;

std::string BundleNameIn(const std::string& url) { return fs::path(url).stem().string(); }

/// Checks that are running, for `SettleAll`.
std::atomic<int> g_checking = 0;
/// Below this the check takes a few milliseconds, and is done at once.
constexpr uint64_t kLargestCheckInFrame = 1u << 20;

/// Empty when every entry reads back, or why one does not.
std::string ReadThrough(Archive& archive, const std::atomic<bool>& stop) {
    // A stopped run also answers empty, like a sound one. That is no confusion, as `stop` is set
    // only when the `Checking` is destroyed, after which nobody reads the result.
    try {
        for (size_t i = 0; i < archive.Names().size() && !stop; ++i) archive.Check(i, stop);
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

// "3.bundle" becomes "3.download" in the same folder, so that accepting it takes only a rename.
fs::path Unverified(const fs::path& cached) { return fs::path(cached).replace_extension(".download"); }

/// A bundle whose every entry has read back gets a mark with the size and the time of change that its file had then.
/// While the file keeps both, opening it again does not read it all through; each entry is still checked when read.
fs::path MarkFolder() { return Files::DataFolder() / "checked-bundles"; }

// The mark is named after the bundle's folder: "bundles/hat/3.bundle" has the mark
// "checked-bundles/hat". A bundle thus has one mark, which a new version overwrites.
fs::path MarkOf(const fs::path& cached) { return MarkFolder() / cached.parent_path().filename(); }

// The file name is part of the stamp, so the mark of version 3 does not vouch for version 4. Empty
// when the file cannot be examined.
std::string StampOf(const fs::path& cached) {
    std::error_code error;
    const uintmax_t size = fs::file_size(cached, error);
    if (error) return {};
    const fs::file_time_type changed = fs::last_write_time(cached, error);
    if (error) return {};
    return fmt::format("{} {} {}", cached.filename().string(), size, changed.time_since_epoch().count());
}

bool IsMarkedSound(const fs::path& cached) {
    const std::string stamp = StampOf(cached);
    // An empty stamp is refused first, or a file that cannot be examined could match an empty
    // answer from the read.
    return !stamp.empty() && Files::Read(MarkOf(cached)) == stamp;
}

void MarkSound(const fs::path& cached) {
    const std::string stamp = StampOf(cached);
    // Without the mark the next opening reads the bundle through again, which is slower but as safe.
    if (!stamp.empty()) (void)Files::WriteAtomic(MarkOf(cached), stamp);
}

void RemoveAllBeside(const fs::path& kept) {
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(kept.parent_path(), ignored)) {
        if (entry.path() != kept) fs::remove(entry.path(), ignored);
    }
}

}  // namespace

fs::path BundleCache::Folder() { return Files::DataFolder() / "bundles"; }

void BundleCache::Clear() {
    std::error_code error;
    // With an empty data folder the paths would be relative, and the removal would strike in the
    // working directory.
    if (!Files::DataFolder().empty()) {
        fs::remove_all(Folder(), error);
        std::error_code ignored;
        fs::remove_all(MarkFolder(), ignored);
    }
    if (error) Debug::LogError("Cannot empty the bundle cache: {}", error.message());
}

struct BundleDownload::Checking {
    Checked what = Checked::kBody;
    std::shared_ptr<std::atomic<bool>> stop = std::make_shared<std::atomic<bool>>(false);
    // The thread uses the archive through a plain reference, so this must stay declared before
    // `result`, whose destruction waits for the thread.
    std::unique_ptr<Archive> archive;
    /// Empty when every entry read back, or why one did not. Destroyed first, as it waits for the thread.
    std::future<std::string> result;

    // Destroying the future waits for the thread, which stops at its next megabyte.
    ~Checking() { stop->store(true); }
};

BundleDownload::BundleDownload(const std::string& url)
    : _name(BundleNameIn(url)), _transfer(std::make_unique<HttpDownload>(url)) {}

BundleDownload::BundleDownload(const std::string& url, int version, int64_t size)
    : _name(BundleNameIn(url)), _url(url), _size(size) {
    // The name becomes a folder of the cache, so it is tested before any path is built. After a
    // refusal nothing is started, and `IsDone` is true at once.
    if (!IsPlainFileName(_name) || url.find("/../") != url.npos) {
        _error = fmt::format("\"{}\" does not name a bundle", url);
        return;
    }
    // Version 3 of "Hat" is kept as "bundles/hat/3.bundle".
    _cached = BundleCache::Folder() / AssetKey(_name) / fmt::format("{}.bundle", version);
    OpenCached();
    // `_transfer` can be set already: a small cached file is checked on the spot, and when that
    // fails `Opened` has started the new download itself.
    if (_bundle || _checking || _transfer) return;
    StartTransfer(url, size);
}

void BundleDownload::StartTransfer(const std::string& url, int64_t size) {
    std::error_code reportedByTheTransfer;
    fs::create_directories(_cached.parent_path(), reportedByTheTransfer);
    _transfer = std::make_unique<HttpDownload>(url, Unverified(_cached), std::max<int64_t>(size, 0));
}

// Defined here because `Checking` and `HttpDownload` are incomplete types in the header.
// Destroying a running check waits for its thread.
BundleDownload::~BundleDownload() = default;

void BundleDownload::OpenCached() {
    std::error_code ignored;
    if (!fs::exists(_cached, ignored)) return;
    try {
        if (IsMarkedSound(_cached)) {
            // This overload of `Open` lets exceptions through, so the handler below sees them and
            // removes the file; the constructor then finds nothing started and begins a transfer.
            _bundle = Bundle::Open(_name, Archive::OpenZipFile(_cached));
        } else {
            Check(Archive::OpenZipFile(_cached), Checked::kCached);
        }
    } catch (const std::exception& error) {
        Debug::LogWarning("The cached bundle \"{}\" is damaged and is fetched again: {}", _name, error.what());
        fs::remove(_cached, ignored);
    }
}

bool BundleDownload::IsDone() {
    if (_transfer && _transfer->IsDone()) {
        // The count and the error are copied out, and `Finish` reads the body, before the transfer
        // is let go.
        _received = _transfer->BytesReceived();
        _error = _transfer->Error();
        if (_error.empty()) Finish();
        _transfer.reset();
    }
    // The zero wait only polls. `Opened` may start a transfer when a cached file proves bad, so
    // both members are tested again afterwards.
    if (_checking && _checking->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready) Opened();
    return !_transfer && !_checking;
}

void BundleDownload::Finish() {
    try {
        if (_cached.empty()) {
            const std::string& body = _transfer->Body();
            return Check(Archive::OpenZip({body.begin(), body.end()}), Checked::kBody);
        }
        Check(Archive::OpenZipFile(Unverified(_cached)), Checked::kDownloaded);
    } catch (const std::exception& error) {
        _error = fmt::format("Bundle \"{}\" is damaged: {}", _name, error.what());
        std::error_code ignored;
        // Removed so that a later download does not resume from damaged bytes.
        if (!_cached.empty()) fs::remove(Unverified(_cached), ignored);
    }
}

void BundleDownload::Check(std::unique_ptr<Archive> archive, Checked what) {
    _checking = std::make_unique<Checking>();
    _checking->what = what;
    // Up to 1 << 20 = 1048576 claimed bytes are read here and now. The ready-made future lets
    // `Opened` treat both ways alike.
    if (archive->ClaimedSize() <= kLargestCheckInFrame) {
        std::promise<std::string> done;
        done.set_value(ReadThrough(*archive, *_checking->stop));
        _checking->result = done.get_future();
        _checking->archive = std::move(archive);
        return Opened();
    }
    // Counted before the thread starts, so that `SettleAll` cannot miss a check that is just
    // beginning.
    ++g_checking;
    // The lambda refers to the archive itself, not to the `unique_ptr`, so the move below leaves
    // its reference valid. It shares ownership of `stop`.
    _checking->result = std::async(std::launch::async, [&archive = *archive, stop = _checking->stop] {
        std::string failure = ReadThrough(archive, *stop);
        --g_checking;
        return failure;
    });
    _checking->archive = std::move(archive);
}

void BundleDownload::Opened() {
    // Taken out of the member first, so that the check counts as over on every way out, including
    // when a new transfer starts.
    const std::unique_ptr<Checking> checking = std::move(_checking);
    const std::string failure = checking->result.get();
    std::error_code ignored;
    try {
        if (!failure.empty()) throw std::runtime_error(failure);
        switch (checking->what) {
            case Checked::kBody:
                _bundle = Bundle::Open(_name, std::move(checking->archive));
                return;
            case Checked::kDownloaded:
                // The archive lets go of the file before the rename, since some platforms refuse
                // to move an open file.
                checking->archive.reset();
                fs::rename(Unverified(_cached), _cached);
                RemoveAllBeside(_cached);
                _bundle = Bundle::Open(_name, Archive::OpenZipFile(_cached));
                // The mark comes last: it needs the final file name, and an opening that throws
                // must leave none.
                MarkSound(_cached);
                return;
            case Checked::kCached:
                _bundle = Bundle::Open(_name, std::move(checking->archive));
                MarkSound(_cached);
                return;
        }
    } catch (const std::exception& error) {
        // Only a bad cached file gets a second chance. `_error` stays empty for it, and the
        // download goes on as if nothing had been cached.
        if (checking->what != Checked::kCached) {
            _error = fmt::format("Bundle \"{}\" is damaged: {}", _name, error.what());
            if (!_cached.empty()) fs::remove(Unverified(_cached), ignored);
            return;
        }
        Debug::LogWarning("The cached bundle \"{}\" is damaged and is fetched again: {}", _name, error.what());
        fs::remove(_cached, ignored);
        StartTransfer(_url, _size);
    }
}

void BundleDownload::SettleAll() {
    while (g_checking > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

float BundleDownload::Progress() const {
    if (_bundle) return 1;
    // The largest float below 1, as a finished transfer is not yet an open bundle. After a failure
    // the progress is 0.
    if (_checking) return std::nextafter(1.0f, 0.0f);
    return _transfer ? std::min(_transfer->Progress(), std::nextafter(1.0f, 0.0f)) : 0;
}

int64_t BundleDownload::BytesReceived() const { return _transfer ? _transfer->BytesReceived() : _received; }

}  // namespace vosk
