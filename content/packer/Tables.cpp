#include "content/packer/Tables.h"

#include <fmt/format.h>

#include "content/packer/Texts.h"
#include "content/packer/XmlText.h"
#include "engine/text/Xml.h"

namespace vosk::content {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPackagedTable = "PrologueTable";
constexpr std::string_view kMadeFromTexts = "InGameMessageTable";

/// A fragment may leave out the element around its rows.
void AppendRows(const XmlNode& root, std::string_view array, std::string& rows) {
    for (const XmlNode& child : root.children) {
        if (child.tag == array) {
            AppendRows(child, array, rows);
            continue;
        }
        if (!child.children.empty()) child.Fail(fmt::format("expected a row or <{}>", array));
        rows += '<' + child.tag;
        for (const auto& [name, value] : child.attributes) rows += AttributeText(name, value);
        rows += "/>\n";
    }
}

std::string JoinTable(const Pack& pack, const fs::path& path, const std::vector<fs::path>& fragments) {
    const XmlNode root = ParseXml(pack.ReadText(path), path.string());
    if (root.children.size() != 1) root.Fail("a table holds one element, around its rows");
    const std::string& array = root.children[0].tag;
    std::string rows;
    AppendRows(root.children[0], array, rows);
    for (const fs::path& fragment : fragments)
        AppendRows(ParseXml(pack.ReadText(fragment), fragment.string()), array, rows);
    return TableXml(root.tag, array, rows);
}

}  // namespace

void PackTables(Pack& pack) {
    const fs::path folder = "content/tables";
    std::map<std::string, std::vector<fs::path>> tables;
    for (const fs::path& path : pack.List(folder, ".xml")) {
        const std::string stem = path.stem().string();
        std::vector<fs::path>& fragments = tables[stem.substr(0, stem.find('.'))];
        if (stem.find('.') != stem.npos) fragments.push_back(path);
    }
    if (tables.contains(std::string(kMadeFromTexts))) {
        throw std::runtime_error(fmt::format("{} is made from content/texts", kMadeFromTexts));
    }

    for (const auto& [name, fragments] : tables) {
        const std::string text = JoinTable(pack, folder / (name + ".xml"), fragments);
        if (name == kPackagedTable) {
            pack.AddToPackage(fmt::format("XMLInPackage/{}.xml", name), text);
            continue;
        }
        for (const std::string_view language : kLanguages)
            pack.Add(fmt::format("BundleData/XML/{}/{}.xml", language, name), text);
    }
}

}  // namespace vosk::content
