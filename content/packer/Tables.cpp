#include "content/packer/Tables.h"

#include <fmt/format.h>

#include <sstream>

#include "content/packer/Texts.h"
#include "content/packer/XmlText.h"
#include "engine/text/Xml.h"

namespace vosk::content {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPackagedTable = "PrologueTable";
constexpr std::string_view kMadeFromTexts = "InGameMessageTable";
constexpr std::string_view kFrames = "frames.txt";

/// The root element and the element around the rows of a table.
struct Frame {
    std::string root, array;
};

/// A table's own file, if it has one, and its fragments.
struct Sources {
    std::optional<fs::path> file;
    std::vector<fs::path> fragments;
};

/// The tables without a file of their own: a line "File Root Array" each. `#` begins a comment line.
std::map<std::string, Frame> ReadFrames(const Pack& pack, const fs::path& path) {
    std::map<std::string, Frame> frames;
    if (!fs::exists(pack.Root() / path)) return frames;
    std::istringstream text(pack.ReadText(path));
    int number = 0;
    for (std::string line; std::getline(text, line);) {
        ++number;
        std::istringstream words(line);
        std::string name, root, array, more;
        if (!(words >> name) || name.starts_with('#')) continue;
        const auto fail = [&](std::string_view why) {
            return std::runtime_error(fmt::format("{}:{}: {}", path.string(), number, why));
        };
        if (!(words >> root >> array) || words >> more) throw fail("expected a file, a root element and a row element");
        if (!frames.emplace(name, Frame{root, array}).second) throw fail(name + " is named twice");
    }
    return frames;
}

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

std::string JoinTable(const Pack& pack, const Sources& sources, std::optional<Frame> frame) {
    std::string rows;
    if (sources.file) {
        const XmlNode root = ParseXml(pack.ReadText(*sources.file), sources.file->string());
        if (root.children.size() != 1) root.Fail("a table holds one element, around its rows");
        frame = Frame{root.tag, root.children[0].tag};
        AppendRows(root.children[0], frame->array, rows);
    }
    for (const fs::path& fragment : sources.fragments)
        AppendRows(ParseXml(pack.ReadText(fragment), fragment.string()), frame->array, rows);
    return TableXml(frame->root, frame->array, rows);
}

}  // namespace

void PackTables(Pack& pack) {
    const fs::path folder = "content/tables";
    const std::map<std::string, Frame> frames = ReadFrames(pack, folder / kFrames);
    std::map<std::string, Sources> tables;
    for (const auto& [name, frame] : frames) tables[name];
    for (const fs::path& path : pack.List(folder, ".xml")) {
        const std::string stem = path.stem().string();
        Sources& sources = tables[stem.substr(0, stem.find('.'))];
        if (stem.find('.') == stem.npos) {
            sources.file = path;
        } else {
            sources.fragments.push_back(path);
        }
    }
    if (tables.contains(std::string(kMadeFromTexts))) {
        throw std::runtime_error(fmt::format("{} is made from content/texts", kMadeFromTexts));
    }

    for (const auto& [name, sources] : tables) {
        const auto frame = frames.find(name);
        if (sources.file && frame != frames.end())
            throw std::runtime_error(fmt::format("{} has a file and a line in {}", name, kFrames));
        if (!sources.file && frame == frames.end())
            throw std::runtime_error(
                fmt::format("{} has fragments but neither a file nor a line in {}", name, kFrames));
        const std::string text =
            JoinTable(pack, sources, frame == frames.end() ? std::nullopt : std::optional(frame->second));
        if (name == kPackagedTable) {
            pack.AddToPackage(fmt::format("XMLInPackage/{}.xml", name), text);
            continue;
        }
        for (const std::string_view language : kLanguages)
            pack.Add(fmt::format("BundleData/XML/{}/{}.xml", language, name), text);
    }
}

}  // namespace vosk::content
