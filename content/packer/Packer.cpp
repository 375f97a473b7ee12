/*
 * Runs the generators and turns their files into the package and the site, doing again only what
 * changed. Perform stamps the inputs, stops at once if sources and output match the last success,
 * and otherwise generates, checks, bundles and writes. Cache keeps generator results and bundle
 * zips under stamps of what they were made from. The checks come before MakeBundles because it
 * takes the single assets out of the files. Errors from generators or checks end the run before
 * the output is touched, and RunPacker turns exceptions into report lines.
 */
#include "content/packer/Packer.h"

#include <fmt/format.h>

#include <future>
#include <set>

#include "content/packer/Configuration.h"
#include "content/packer/Hash.h"
#include "content/packer/References.h"
#include "content/packer/Rules.h"
#include "content/packer/XmlText.h"
#include "engine/assets/Archive.h"
#include "engine/assets/Asset.h"

namespace vosk::content {
namespace {

namespace fs = std::filesystem;

std::string BundlePath(std::string_view fileName) {
    return fmt::format("{}bundles/{}/{}.bundle", kSiteFolder, kPublishedVersion, fileName);
}

/// Which way of stamping files the cache's names come from; a change of it makes an older cache simply miss.
constexpr uint64_t kStampForm = 2;

/// Changes whenever one of the files is edited, added or removed. A file's size and time of change tell most edits;
/// its bytes tell the rest: a rewrite of the same size within one step of the file system's clock, or one whose time
/// was set back.
uint64_t StampOf(const fs::path& root, const std::vector<std::string>& inputs) {
    const Pack sources(root);
    Hash hash;
    hash.AddNumber(kStampForm);
    const auto add = [&](const fs::path& path) {
        std::error_code missing;
        hash.Add(path.native());
        const uintmax_t size = fs::file_size(path, missing);
        if (missing) return hash.AddNumber(0);
        // The added 1 sets an empty file apart from a missing one, which counts as 0.
        hash.AddNumber(size + 1);
        hash.AddNumber(fs::last_write_time(path, missing).time_since_epoch().count());
        hash.Add(ReadFileBytes(path));
    };
    for (const std::string& input : inputs) {
        const size_t star = input.find('*');
        // A single file is added even when missing, so the stamp changes once it appears. List
        // then finds nothing for it, as it is no folder.
        if (star == input.npos && !fs::is_directory(root / input)) add(root / input);
        const std::string suffix = star == input.npos ? "" : input.substr(star + 1);
        for (const fs::path& path : sources.List(input.substr(0, star), suffix)) add(root / path);
    }
    return hash.Value();
}

/// Results of earlier runs, each under a name and the stamp of what it was made from.
class Cache {
public:
    explicit Cache(fs::path folder) : _folder(std::move(folder)) {}

    bool Has(const std::string& name, uint64_t stamp) const { return fs::exists(PathOf(name, stamp)); }
    Bytes Get(const std::string& name, uint64_t stamp) const { return ReadFileBytes(PathOf(name, stamp)); }
    void Put(const std::string& name, uint64_t stamp, const Bytes& bytes) const {
        // Results under older stamps go, so that one is kept for each name.
        fs::remove_all(_folder / name);
        WriteFileBytes(PathOf(name, stamp), bytes);
    }

private:
    fs::path PathOf(const std::string& name, uint64_t stamp) const { return _folder / name / std::to_string(stamp); }

    fs::path _folder;
};

// No files are stored as no bytes, which Unzip turns back into an empty map.
Bytes Zip(const PackedFiles& files) { return files.empty() ? Bytes() : Archive::MakeZip(files); }

PackedFiles Unzip(Bytes zip) {
    PackedFiles files;
    if (zip.empty()) return files;
    const std::unique_ptr<Archive> archive = Archive::OpenZip(std::move(zip));
    for (size_t i = 0; i < archive->Names().size(); ++i) files[archive->Names()[i]] = archive->Read(i);
    return files;
}

struct BundleFiles {
    std::string resourcePath;
    PackedFiles entries;

    // Relies on resourcePath ending in a slash: for "BundleData/Scene/UIScene/" parent_path drops
    // it, leaving "UIScene". Other folders use their AssetKey with "_" for each inner slash, so
    // two of them can end up with one name, which MakeBundles refuses.
    std::string FileName() const {
        if (resourcePath.starts_with(kSceneFolder)) return fs::path(resourcePath).parent_path().filename();
        std::string name = AssetKey(resourcePath.substr(kBundleFolder.size()));
        name.pop_back();
        std::replace(name.begin(), name.end(), '/', '_');
        return name;
    }

    // Hash.Add counts sizes too, so bytes that move from a name to its content change the digest.
    // The map's order makes it the same on each run.
    Hash Digest() const {
        Hash hash;
        for (const auto& [name, bytes] : entries) {
            hash.Add(name);
            hash.Add(bytes);
        }
        return hash;
    }
};

/// Moves the assets out of `files`. An inner folder comes before its parent, because the client asks only the first
/// bundle whose path occurs in the asset's.
std::vector<BundleFiles> TakeBundles(PackedFiles& files) {
    // In descending order "BundleData/A/B/" comes before its prefix "BundleData/A/".
    std::map<std::string, PackedFiles, std::greater<>> folders;
    for (auto& [path, bytes] : files) {
        const size_t nameStart = path.rfind('/') + 1;
        if (path.starts_with(kBundleFolder)) folders[path.substr(0, nameStart)][path.substr(nameStart)].swap(bytes);
    }
    std::erase_if(files, [](const auto& file) { return file.first.starts_with(kBundleFolder); });

    std::vector<BundleFiles> bundles;
    for (auto& [folder, entries] : folders) bundles.push_back({folder, std::move(entries)});
    return bundles;
}

std::string BundleRow(size_t id, std::string_view path, std::string_view file, int32_t version, size_t size) {
    return fmt::format("<Data ID=\"{}\"{}{} Version=\"{}\" Url=\"\" Size=\"{}\"/>\n", id,
                       AttributeText("ResourcePath", path), AttributeText("BundleFileName", file), version, size);
}

// One packing run. It keeps references to the options and the generators, so both must outlive it.
// Perform fills the report, which the caller reads afterwards.
class Run {
public:
    Run(const PackOptions& options, const std::vector<Generator>& generators)
        : _options(options), _generators(generators), _cache(options.output / "pack-cache") {}

    void Perform() {
        // Stamps are taken before the generators read anything, so an edit made while they run
        // shows as a change next time.
        for (const Generator& generator : _generators) _stamps.push_back(StampOf(_options.root, generator.inputs));
        const uint64_t sources = StampOfSources();
        if (_cache.Has("all", sources ^ StampOfOutput())) return;

        PackedFiles files = Generate();
        if (!report.errors.empty()) return;
        (_options.lenient ? report.warnings : report.errors) = FindDanglingReferences(Pack(_options.root), files);
        if (!report.errors.empty()) return;
        report.errors = FindBrokenRules(Pack(_options.root), files);
        if (!report.errors.empty()) return;

        MakeBundles(files);
        Write(files);
        // The output is stamped anew because Write may have changed it. A later edit or removal
        // there misses this entry and packs again.
        _cache.Put("all", sources ^ StampOfOutput(), {});
    }

    PackReport report;

private:
    uint64_t StampOfSources() const {
        Hash hash;
        // Without this, a strict run could accept the result of a lenient one.
        hash.AddNumber(_options.lenient);
        // The reference check reads the code too.
        hash.AddNumber(StampOf(_options.root, {"src", "content"}));
        for (const uint64_t stamp : _stamps) hash.AddNumber(stamp);
        return hash.Value();
    }

    // Names just these two folders, since the cache lies in the output folder as well and changes
    // during a run.
    uint64_t StampOfOutput() const { return StampOf(_options.output, {"package", "site"}); }

    PackedFiles Generate() {
        std::vector<std::future<PackedFiles>> results;
        for (size_t i = 0; i < _generators.size(); ++i) {
            const std::string name = "generators/" + _generators[i].name;
            const bool isFresh = _cache.Has(name, _stamps[i]);
            // The report is filled on this thread and not in the tasks, so it needs no lock.
            if (!isFresh) report.generated.push_back(_generators[i].name);
            results.push_back(std::async(std::launch::async, [this, i, name, isFresh] {
                if (isFresh) return Unzip(_cache.Get(name, _stamps[i]));
                Pack pack(_options.root);
                _generators[i].run(pack);
                _cache.Put(name, _stamps[i], Zip(pack.Files()));
                return std::move(pack.Files());
            }));
        }

        PackedFiles files;
        std::set<std::string> keys;
        for (size_t i = 0; i < results.size(); ++i) {
            // get throws again what the generator threw. Catching it per generator lets one run
            // report the failures of several.
            try {
                for (auto& [path, bytes] : results[i].get()) {
                    // Compares the AssetKey and not the path, so two spellings with one key count
                    // as the same asset. The error goes to the later generator in the list.
                    if (!keys.insert(AssetKey(path)).second) throw std::runtime_error(path + " is added twice");
                    files[path] = std::move(bytes);
                }
            } catch (const std::exception& error) {
                report.errors.push_back(fmt::format("{}: {}", _generators[i].name, error.what()));
            }
        }
        return files;
    }

    Bytes ZipOf(const BundleFiles& bundle) const {
        const std::string name = "bundles/" + bundle.FileName();
        const uint64_t digest = bundle.Digest().Value();
        if (!_cache.Has(name, digest)) _cache.Put(name, digest, Zip(bundle.entries));
        return _cache.Get(name, digest);
    }

    /// Replaces the assets in `files` by their bundles and the bundle table. A version is a digest of the content.
    void MakeBundles(PackedFiles& files) const {
        const std::vector<BundleFiles> bundles = TakeBundles(files);
        std::vector<std::future<Bytes>> zips;
        for (const BundleFiles& bundle : bundles) {
            // The tasks refer to elements of bundles, which must not change until they end. If an
            // exception leaves this method early, the futures are destroyed before bundles and
            // wait for their tasks.
            zips.push_back(std::async(std::launch::async, [this, &bundle] { return ZipOf(bundle); }));
        }

        std::string rows;
        for (size_t i = 0; i < bundles.size(); ++i) {
            const std::string name = bundles[i].FileName();
            Bytes& zip = files[BundlePath(name)];
            // A bundle has at least one file and so a zip with bytes. A filled slot therefore
            // means that an earlier bundle took the name.
            if (!zip.empty()) throw std::runtime_error(fmt::format("two bundles are named {}", name));
            zip = zips[i].get();
            rows += BundleRow(i + 1, bundles[i].resourcePath, name, bundles[i].Digest().Version(), zip.size());
        }
        Hash whole;
        // The rows hold the bundles' versions, so a change in one bundle reaches this digest too,
        // and row 0 carries it as the table's own version.
        whole.Add(rows);
        const std::string table =
            TableXml("BundleTable", "BundleInfo", BundleRow(0, "", "", whole.Version(), 0) + rows);
        files[BundlePath("androidbundletable")] = Zip({{"AndroidBundleTable.xml", FileData(table).bytes}});
    }

    void Write(const PackedFiles& files) const {
        const Pack output(_options.output);
        for (const std::string_view folder : {kPackageFolder, kSiteFolder}) {
            for (const fs::path& path : output.List(folder)) {
                if (!files.contains(path.generic_string())) fs::remove(_options.output / path);
            }
        }
        for (const auto& [name, bytes] : files) {
            const fs::path path = _options.output / name;
            // Files that already have the right bytes are left alone, which keeps their time of
            // change.
            if (!fs::exists(path) || ReadFileBytes(path) != bytes) WriteFileBytes(path, bytes);
        }
    }

    const PackOptions& _options;
    const std::vector<Generator>& _generators;
    Cache _cache;
    std::vector<uint64_t> _stamps;
};

}  // namespace

PackReport RunPacker(const PackOptions& options, const std::vector<Generator>& generators) {
    Run run(options, generators);
    try {
        run.Perform();
    } catch (const std::exception& error) {
        run.report.errors.emplace_back(error.what());
    }
    return std::move(run.report);
}

}  // namespace vosk::content
