#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vosk {

class Files {
public:
    using Path = std::filesystem::path;

    enum class Access { kShared, kOwnerOnly };

    /// Nothing when it is not a readable file.
    static std::optional<std::string> Read(const Path& path);
    /// Replaces the file, making its folders. Whatever happens, it holds either the old bytes or all of the new ones.
    [[nodiscard]] static bool WriteAtomic(const Path& path, std::string_view bytes, Access access = Access::kShared);
    /// `relative` below `root`, or nothing when it is empty, absolute or leads out. For every path from outside.
    static std::optional<Path> SafeJoin(const Path& root, std::string_view relative);

    /// The folder of the running program.
    static Path ProgramFolder();
    /// Where the settings and the download cache of this run are kept. Empty until it is set.
    static const Path& DataFolder();
    static void SetDataFolder(Path folder);
    /// The data folder that the system gives this user for the game.
    static Path UserDataFolder();
};

/// A new empty folder that is removed with its contents when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const Files::Path& Path() const { return _path; }

private:
    Files::Path _path;
};

}  // namespace vosk
