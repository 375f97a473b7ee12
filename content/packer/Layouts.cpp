#include "content/packer/Layouts.h"

#include <fmt/format.h>

#include "content/packer/XmlText.h"

namespace vosk::content {

void PackLayouts(Pack& pack) {
    std::string includes;
    for (const std::filesystem::path& path : pack.List("src", ".xml")) {
        // "NAME.scene.xml" is a scene of its own, such as one played over the world.
        if (const std::string file = path.filename().string(); file.ends_with(".scene.xml")) {
            const std::string scene = file.substr(0, file.size() - std::string_view(".scene.xml").size());
            pack.AddToScene(scene, scene + ".xml", pack.ReadText(path));
            continue;
        }
        if (path.filename() != "Interface.xml") {
            pack.AddToPackage("layouts/" + path.filename().string(), pack.ReadText(path));
            continue;
        }
        // A fragment stays a file of its own, so that an error names its folder and its true line.
        std::string name = path.lexically_relative("src").generic_string();
        std::replace(name.begin(), name.end(), '/', '.');
        pack.AddToScene("UIScene", name, pack.ReadText(path));
        includes += fmt::format("  <Include{}/>\n", AttributeText("file", name));
    }
    const bool hasRoot = pack.Files().contains("package/layouts/InterfaceRoot.xml");
    pack.AddToScene(
        "UIScene", "UIScene.xml",
        fmt::format("<Scene>\n<{0}>\n{1}</{0}>\n</Scene>\n", hasRoot ? "InterfaceRoot" : "Group", includes));
}

}  // namespace vosk::content
