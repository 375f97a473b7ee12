/*
 * Assembles each game table from its own file, its fragments and its declaration in the C++
 * sources, and adds the result to the pack. PackTables gathers the declared names first, then
 * sorts the files below content/tables under them, and JoinTable writes the rows of each table
 * into one frame. The frame, that is the two outer elements, comes from the table's file or else
 * from the declaration, and the two must agree if both exist. Contradictions throw, so packing
 * stops at the first one.
 */
#include "content/packer/Tables.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>
#include <set>

#include "content/packer/Texts.h"
#include "content/packer/XmlText.h"
#include "engine/text/Xml.h"

namespace vosk::content {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPackagedTable = "PrologueTable";
constexpr std::string_view kMadeFromTexts = "InGameMessageTable";

/// The root element and the element around the rows of a table.
struct Frame {
    std::string root, array;
};

/// A table's own file, if it has one, and its fragments.
struct Sources {
    std::optional<fs::path> file;
    std::vector<fs::path> fragments;
};

/// The downloaded tables that the features declare in their registrations, from their `Feature.cpp` below src:
/// `DeclareTable<Row>(registry, {.file = "X", .row = ..., .list = ..., .root = ..., .downloaded = false, ...});`.
/// The client loads every one, so each is packed, with no rows when it has neither a file nor fragments here.
std::map<std::string, Frame> ReadDeclarations(const Pack& pack) {
    static const std::regex call(R"(^DeclareTable\s*<\s*[\w:]+\s*>\s*\(\s*registry\s*,\s*\{([^{}]*)\}\s*\)\s*;)");
    // Takes one field and its comma. A value is a quoted string without backslashes or a single
    // bare word, so expressions and lambdas do not match.
    static const std::regex field(R"(^\s*\.(\w+)\s*=\s*("[^"\\]*"|[\w:&]+)\s*(,|$))");
    std::map<std::string, Frame> frames;
    for (const fs::path& path : pack.List("src", "/Feature.cpp")) {
        const std::string text = pack.ReadText(path);
        // Every occurrence of the word counts, even in a comment or inside a longer name, and has
        // to be a complete call in the expected form. A Feature.cpp should therefore not mention
        // it otherwise.
        for (size_t at = text.find("DeclareTable"); at != text.npos; at = text.find("DeclareTable", at + 1)) {
            const auto fail = [&](std::string_view why) {
                const auto line = std::count(text.begin(), text.begin() + static_cast<ptrdiff_t>(at), '\n') + 1;
                return std::runtime_error(fmt::format("{}:{}: {}", path.string(), line, why));
            };
            std::smatch declaration;
            if (!std::regex_search(text.begin() + static_cast<ptrdiff_t>(at), text.end(), declaration, call))
                throw fail("a table is declared in one call with literal names");
            std::map<std::string, std::string> values;
            std::smatch value;
            // Each round takes one field off the front, until nothing but white space is left. A
            // comma after the last field is thus allowed.
            for (std::string rest = declaration[1].str();
                 !std::ranges::all_of(rest, [](unsigned char c) { return std::isspace(c); }); rest = value.suffix()) {
                if (!std::regex_search(rest, value, field))
                    throw fail("a table is declared in one call with literal names");
                std::string literal = value[2].str();
                const bool quoted = literal.starts_with('"');
                if (quoted) literal = literal.substr(1, literal.size() - 2);
                // Names are literals; the other fields are flags and functions.
                static const std::set<std::string> names = {"file", "row", "list", "root", "after"};
                // Fails both ways: a constant as .file cannot be resolved from the text, and a
                // quoted .downloaded would not be a flag.
                if (quoted != names.contains(value[1].str()))
                    throw fail("a table is declared in one call with literal names");
                values[value[1].str()] = literal;
            }
            const std::string name = values["file"];
            if (name.empty()) throw fail("a declared table needs its file");
            if (values["downloaded"] == "false") continue;
            // With only .file = "Shop", the root is Shop, the row ShopData and the list ShopDatas.
            // Adding .row = "Offer" makes the list Offers.
            const std::string row = values.contains("row") ? values["row"] : name + "Data";
            const Frame frame{values.contains("root") ? values["root"] : name,
                              values.contains("list") ? values["list"] : row + "s"};
            if (!frames.emplace(name, frame).second) throw fail(name + " is declared twice");
        }
    }
    return frames;
}

/// A fragment may leave out the element around its rows.
void AppendRows(const XmlNode& root, std::string_view array, std::string& rows) {
    for (const XmlNode& child : root.children) {
        // The wrapping element is looked through, so rows inside and outside it end up in one flat
        // list.
        if (child.tag == array) {
            AppendRows(child, array, rows);
            continue;
        }
        // Rows are written as single closed elements with attributes, so nested content would be
        // lost. It fails instead, which also catches a wrapper with a misspelt name.
        if (!child.children.empty()) child.Fail(fmt::format("expected a row or <{}>", array));
        rows += '<' + child.tag;
        for (const auto& [name, value] : child.attributes) rows += AttributeText(name, value);
        rows += "/>\n";
    }
}

// Rows of the table's file come first, then those of the fragments in the order listed. The frame
// may be empty only if there is a file to take it from, which PackTables checks before the call.
std::string JoinTable(const Pack& pack, const Sources& sources, std::optional<Frame> frame) {
    std::string rows;
    if (sources.file) {
        const XmlNode root = ParseXml(pack.ReadText(*sources.file), sources.file->string());
        if (root.children.size() != 1) root.Fail("a table holds one element, around its rows");
        if (frame && (frame->root != root.tag || frame->array != root.children[0].tag))
            root.Fail(fmt::format("its table is declared with <{}><{}>", frame->root, frame->array));
        // Fragments are unwrapped by this array name, so the file has to be read before them.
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
    std::map<std::string, Frame> frames = ReadDeclarations(pack);
    // Dropped here so that the test below finds the name only if a file or fragment in
    // content/tables uses it.
    frames.erase(std::string(kMadeFromTexts));
    std::map<std::string, Sources> tables;
    // Creates an empty entry, which is what gets a declared table without any files packed with no
    // rows.
    for (const auto& [name, frame] : frames) tables[name];
    for (const fs::path& path : pack.List(folder, ".xml")) {
        const std::string stem = path.stem().string();
        // The part before the first dot names the table: Shop.xml is its file, while
        // Shop.Winter.xml is a fragment of Shop.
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
        // A file alone is enough, as it brings its own frame. Fragments do not fix the names of
        // the outer elements, so they need one of the two.
        if (!sources.file && frame == frames.end())
            throw std::runtime_error(fmt::format("{} has fragments but neither a file nor a declaration", name));
        const std::string text =
            JoinTable(pack, sources, frame == frames.end() ? std::nullopt : std::optional(frame->second));
        // This table goes into the package alone and gets no copy per language.
        if (name == kPackagedTable) {
            pack.AddToPackage(fmt::format("XMLInPackage/{}.xml", name), text);
            continue;
        }
        // Every language receives the same text.
        for (const std::string_view language : kLanguages)
            pack.Add(fmt::format("BundleData/XML/{}/{}.xml", language, name), text);
    }
}

}  // namespace vosk::content
