#include "engine/assets/BundleDownload.h"

#include "engine/assets/Archive.h"
#include "engine/assets/Bundle.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Log.h"

namespace vosk {
namespace {

namespace fs = std::filesystem;

std::string BundleNameIn(const std::string& url) { return fs::path(url).stem().string(); }

/// Reading an entry checks its CRC.
std::unique_ptr<Archive> Verified(std::unique_ptr<Archive> archive) {
    for (size_t i = 0; i < archive->Names().size(); ++i) archive->Read(i);
    return archive;
}

fs::path Unverified(const fs::path& cached) { return fs::path(cached).replace_extension(".download"); }

/// A bundle whose every entry has read back gets a mark with the size and the time of change that its file had then.
/// While the file keeps both, opening it again does not read it all through; each entry is still checked when read.
fs::path MarkFolder() { return Files::DataFolder() / "checked-bundles"; }

fs::path MarkOf(const fs::path& cached) { return MarkFolder() / cached.parent_path().filename(); }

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
    if (!Files::DataFolder().empty()) {
        fs::remove_all(Folder(), error);
        std::error_code ignored;
        fs::remove_all(MarkFolder(), ignored);
    }
    if (error) Debug::LogError("Cannot empty the bundle cache: {}", error.message());
}

BundleDownload::BundleDownload(const std::string& url)
    : _name(BundleNameIn(url)), _transfer(std::make_unique<HttpDownload>(url)) {}

BundleDownload::BundleDownload(const std::string& url, int version) : _name(BundleNameIn(url)) {
    if (!IsPlainFileName(_name) || url.find("/../") != url.npos) {
        _error = fmt::format("\"{}\" does not name a bundle", url);
        return;
    }
    _cached = BundleCache::Folder() / AssetKey(_name) / fmt::format("{}.bundle", version);
    OpenCached();
    if (_bundle) return;

    std::error_code reportedByTheTransfer;
    fs::create_directories(_cached.parent_path(), reportedByTheTransfer);
    _transfer = std::make_unique<HttpDownload>(url, Unverified(_cached));
}

BundleDownload::~BundleDownload() = default;

void BundleDownload::OpenCached() {
    std::error_code ignored;
    if (!fs::exists(_cached, ignored)) return;
    try {
        if (IsMarkedSound(_cached)) {
            _bundle = Bundle::Open(_name, Archive::OpenZipFile(_cached));
        } else {
            _bundle = Bundle::Open(_name, Verified(Archive::OpenZipFile(_cached)));
            MarkSound(_cached);
        }
    } catch (const std::exception& error) {
        Debug::LogWarning("The cached bundle \"{}\" is damaged and is fetched again: {}", _name, error.what());
        fs::remove(_cached, ignored);
    }
}

bool BundleDownload::IsDone() {
    if (_transfer && _transfer->IsDone()) {
        _received = _transfer->BytesReceived();
        _error = _transfer->Error();
        if (_error.empty()) Finish();
        _transfer.reset();
    }
    return !_transfer;
}

void BundleDownload::Finish() {
    try {
        if (_cached.empty()) {
            const std::string& body = _transfer->Body();
            _bundle = Bundle::Open(_name, Verified(Archive::OpenZip({body.begin(), body.end()})));
            return;
        }
        Verified(Archive::OpenZipFile(Unverified(_cached)));
        fs::rename(Unverified(_cached), _cached);
        RemoveAllBeside(_cached);
        _bundle = Bundle::Open(_name, Archive::OpenZipFile(_cached));
        MarkSound(_cached);
    } catch (const std::exception& error) {
        _error = fmt::format("Bundle \"{}\" is damaged: {}", _name, error.what());
        std::error_code ignored;
        if (!_cached.empty()) fs::remove(Unverified(_cached), ignored);
    }
}

float BundleDownload::Progress() const {
    if (_bundle) return 1;
    return _transfer ? std::min(_transfer->Progress(), std::nextafter(1.0f, 0.0f)) : 0;
}

int64_t BundleDownload::BytesReceived() const { return _transfer ? _transfer->BytesReceived() : _received; }

}  // namespace vosk
