#include "content/packer/Layouts.h"

namespace vosk::content {

void PackLayouts(Pack& pack) {
    for (const std::filesystem::path& path : pack.List("src", ".xml")) {
        if (path.filename() != "Interface.xml")
            pack.AddToPackage("layouts/" + path.filename().string(), pack.ReadText(path));
    }
}

}  // namespace vosk::content
