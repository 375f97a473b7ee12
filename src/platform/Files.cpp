#include "platform/Files.h"

#include <SDL_filesystem.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "platform/RunState.h"

namespace vosk {
namespace {

namespace fs = std::filesystem;

RunState<fs::path> g_dataFolder;

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(file, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) bytes.remove_prefix(count);
    }
    return true;
}

}  // namespace

std::optional<std::string> Files::Read(const Path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool Files::WriteAtomic(const Path& path, std::string_view bytes, Access access) {
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    std::string draft = path.string() + ".XXXXXX";
    const int file = mkostemp(draft.data(), O_CLOEXEC);
    if (file < 0) return false;
    const bool written =
        (access == Access::kOwnerOnly || fchmod(file, 0644) == 0) && WriteAll(file, bytes) && fdatasync(file) == 0;
    if (close(file) == 0 && written && rename(draft.c_str(), path.c_str()) == 0) return true;
    unlink(draft.c_str());
    return false;
}

std::optional<Files::Path> Files::SafeJoin(const Path& root, std::string_view relative) {
    const Path inner = Path(relative).lexically_normal();
    if (relative.find('\0') != relative.npos || inner.empty() || inner.is_absolute()) return std::nullopt;
    if (*inner.begin() == ".." || *inner.begin() == ".") return std::nullopt;
    return root / inner;
}

Files::Path Files::ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

const Files::Path& Files::DataFolder() { return *g_dataFolder; }

void Files::SetDataFolder(Path folder) { *g_dataFolder = std::move(folder); }

Files::Path Files::UserDataFolder() {
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath("", "vosk"), SDL_free);
    if (!folder) throw std::runtime_error("There is no data folder for this user; name one with --data-dir");
    return folder.get();
}

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "vosk-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

}  // namespace vosk
