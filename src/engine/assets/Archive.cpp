/*
 * Reads named files from a zip, held in memory or on disk, or from a folder, and packs files into
 * a zip. An archive lists its names once, when it is opened, and `Read` and `Check` take an index
 * into that list. For a zip, names and claimed sizes are vetted on opening, and the claims are
 * then enforced while unpacking. The two handle types free what libzip hands out when an exception
 * cuts an operation short.
 */
#include "engine/assets/Archive.h"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "engine/assets/Asset.h"

namespace vosk {
namespace {

namespace fs = std::filesystem;

using ZipHandle = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using SourceHandle = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

/// The caller keeps its own hold on `source`.
ZipHandle OpenSource(zip_source_t* source, int flags) {
    if (!source) throw std::runtime_error("the file cannot be read");
    zip_error_t error;
    zip_error_init(&error);
    ZipHandle zip(zip_open_from_source(source, flags, &error), zip_discard);
    const std::string reason = zip ? "" : zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!zip) throw std::runtime_error(reason);
    // The opened zip takes over one hold on the source and drops it when it is closed or
    // discarded; this adds the one that the caller keeps. A failed open takes none, so this must
    // come after the check.
    zip_source_keep(source);
    return zip;
}

// Checks each part between slashes: "maps/a.png" passes, while "../a", "/a" and "a//b" fail on a
// part that is ".." or empty.
bool StaysInside(std::string_view path) {
    for (size_t slash; (slash = path.find('/')) != path.npos; path.remove_prefix(slash + 1)) {
        if (!IsPlainFileName(path.substr(0, slash))) return false;
    }
    return IsPlainFileName(path);
}

class ZipArchive final : public Archive {
public:
    explicit ZipArchive(std::vector<uint8_t> bytes) : _bytes(std::move(bytes)) {
        Open(zip_source_buffer_create(_bytes.data(), _bytes.size(), 0, nullptr));
    }
    explicit ZipArchive(const fs::path& path) { Open(zip_source_file_create(path.c_str(), 0, -1, nullptr)); }

    std::vector<uint8_t> Read(size_t index) override {
        const Entry& entry = _entries.at(index);
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(_zip.get(), entry.index, 0),
                                                                      zip_fclose);
        if (!file) throw std::runtime_error(zip_strerror(_zip.get()));

        // Memory grows with the data really there, not with the size claimed; the read past the end checks the CRC.
        constexpr uint64_t kStep = 4u << 20;
        std::vector<uint8_t> bytes;
        for (zip_int64_t count = 1; count > 0 && bytes.size() <= entry.size;) {
            const size_t had = bytes.size();
            // One byte more than claimed is asked for, so that excess data shows and an empty
            // entry still gets a read. An entry of 5 MiB takes 4 MiB, then 1 MiB, then a read of
            // nothing that ends the loop.
            bytes.resize(had + std::min(kStep, entry.size - had + 1));
            count = zip_fread(file.get(), bytes.data() + had, bytes.size() - had);
            if (count < 0) throw std::runtime_error(zip_file_strerror(file.get()));
            bytes.resize(had + count);
        }
        if (bytes.size() != entry.size) throw std::runtime_error("the entry does not have the size it claims");
        return bytes;
    }

    void Check(size_t index, const std::atomic<bool>& stop) override {
        const Entry& entry = _entries.at(index);
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(_zip.get(), entry.index, 0),
                                                                      zip_fclose);
        if (!file) throw std::runtime_error(zip_strerror(_zip.get()));
        std::vector<uint8_t> chunk(1u << 20);
        uint64_t total = 0;
        // Goes on after the claimed size is reached, until a read gives nothing, because the CRC
        // is compared only at the end of the data.
        for (zip_int64_t count = 1; count > 0 && total <= entry.size && !stop;) {
            count = zip_fread(file.get(), chunk.data(), chunk.size());
            if (count < 0) throw std::runtime_error(zip_file_strerror(file.get()));
            total += static_cast<uint64_t>(count);
        }
        if (!stop && total != entry.size) throw std::runtime_error("the entry does not have the size it claims");
    }

private:
    // `index` is the zip's own number, which differs from the place in `_names` once a folder
    // entry is skipped: after "maps/", the file "maps/a.png" has place 0 but index 1.
    struct Entry {
        zip_uint64_t index, size;
    };

    void Open(zip_source_t* created) {
        const SourceHandle source(created, zip_source_free);
        _zip = OpenSource(source.get(), ZIP_RDONLY);
        uint64_t total = 0;
        for (zip_int64_t i = 0; i < zip_get_num_entries(_zip.get(), 0); ++i) {
            zip_stat_t stat;
            if (zip_stat_index(_zip.get(), i, 0, &stat) != 0) throw std::runtime_error(zip_strerror(_zip.get()));
            const std::string_view name = stat.name;
            if (name.ends_with('/')) continue;
            if (!StaysInside(name)) throw std::runtime_error(fmt::format("unsafe entry name \"{}\"", name));
            // The entry's own limit is tested first, so a huge claim never reaches the sum and
            // cannot overflow it.
            if (stat.size > kLargestEntry || (total += stat.size) > kLargestTotal) {
                throw std::runtime_error(fmt::format("\"{}\" is too large", name));
            }
            _names.emplace_back(name);
            _entries.push_back({stat.index, stat.size});
        }
        _claimedSize = total;
        // The library takes an empty file for an empty zip.
        if (_names.empty()) throw std::runtime_error("there are no entries");
    }

    // Declared before `_zip`, and so destroyed after it: the zip reads from these bytes without a
    // copy.
    std::vector<uint8_t> _bytes;
    ZipHandle _zip{nullptr, zip_discard};
    std::vector<Entry> _entries;
};

class FolderArchive final : public Archive {
public:
    // The empty part gives `_root` a trailing slash, so cutting its length off "data/maps/a.png"
    // leaves "maps/a.png".
    explicit FolderArchive(const fs::path& root) : _root(root / "") {
        std::error_code missing;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_root, missing)) {
            if (entry.is_symlink() || !entry.is_regular_file()) continue;
            _names.push_back(entry.path().generic_string().substr(_root.native().size()));
        }
        // A directory lists its files in no fixed order; sorting gives the same files the same
        // indices.
        std::sort(_names.begin(), _names.end());
    }

    std::vector<uint8_t> Read(size_t index) override { return ReadFileBytes(_root / _names.at(index)); }

private:
    fs::path _root;
};

// Pictures are packed already, and sounds gain too little for the time it takes to unpack them.
bool WorthDeflating(std::string_view name) {
    return !name.ends_with(".png") && !name.ends_with(".jpg") && !name.ends_with(".ogg") && !name.ends_with(".wav");
}

// The zip refers to `bytes` without copying them, so they must stay in place until `zip_close`.
void AddEntry(zip_t* zip, const std::string& name, const std::vector<uint8_t>& bytes) {
    zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = source ? zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        // The zip owns the source only once it is added.
        zip_source_free(source);
        throw std::runtime_error(fmt::format("{}: {}", name, zip_strerror(zip)));
    }
    constexpr zip_uint32_t kFastest = 1;
    const bool deflate = WorthDeflating(name);
    zip_set_file_compression(zip, index, deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, deflate ? kFastest : 0);
    // A fixed time, as the present one would make the same files give different bytes.
    constexpr zip_uint16_t kNoon = 12 << 11, kFirstDayOf2000 = 20 << 9 | 1 << 5 | 1;
    zip_file_set_dostime(zip, index, kNoon, kFirstDayOf2000, 0);
}

}  // namespace

std::unique_ptr<Archive> Archive::OpenZip(std::vector<uint8_t> bytes) {
    return std::make_unique<ZipArchive>(std::move(bytes));
}

std::unique_ptr<Archive> Archive::OpenZipFile(const fs::path& path) { return std::make_unique<ZipArchive>(path); }

std::unique_ptr<Archive> Archive::OpenFolder(const fs::path& root) { return std::make_unique<FolderArchive>(root); }

std::vector<uint8_t> Archive::MakeZip(const Files& files) {
    const SourceHandle memory(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    ZipHandle zip = OpenSource(memory.get(), ZIP_TRUNCATE);
    for (const auto& [name, bytes] : files) AddEntry(zip.get(), name, bytes);
    if (zip_close(zip.get()) != 0) throw std::runtime_error(zip_strerror(zip.get()));
    // A successful close has freed the zip already, so the handle must let go of it; after a
    // failed one the handle still discards it.
    static_cast<void>(zip.release());

    zip_stat_t stat;
    // Closing a zip without entries removes its content instead of writing it, so there is nothing
    // to open then.
    if (zip_source_stat(memory.get(), &stat) != 0 || zip_source_open(memory.get()) != 0) {
        throw std::runtime_error("a zip needs at least one file");
    }
    std::vector<uint8_t> bytes(stat.size);
    zip_source_read(memory.get(), bytes.data(), bytes.size());
    zip_source_close(memory.get());
    return bytes;
}

std::vector<uint8_t> ReadFileBytes(const fs::path& path) {
    std::vector<uint8_t> bytes(fs::file_size(path));
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) {
        throw std::runtime_error(fmt::format("cannot read {}", path.string()));
    }
    return bytes;
}

void WriteFileBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    const fs::path draft = path.string() + ".new";
    std::ofstream file(draft, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    file.close();
    // Closing flushes first, so a late write error shows here, before the rename, and the old file
    // stays as it was.
    if (!file) throw std::runtime_error(fmt::format("cannot write {}", path.string()));
    fs::rename(draft, path);
}

}  // namespace vosk
