/*
 * Builds an index of what the packed files define, then looks up in it the names that tables,
 * layouts and C++ sources use, by rules read from a text file. One Checker serves one run: it
 * indexes the files first, reads the rules next and then checks the three kinds of places, which
 * all end in Check. Check asks Exists about a name and adds one line to the shared problem list
 * when no target knows it. Dangling names are thus collected, while a malformed rule or an unknown
 * table in the rules throws.
 */
#include "content/packer/References.h"

#include <fmt/format.h>

#include <set>

#include "engine/assets/Asset.h"
#include "engine/scene/LayoutExpander.h"
#include "engine/scene/Values.h"

namespace vosk::content {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kRulesFile = "content/references.txt";
constexpr std::string_view kAllTables = "BundleData/XML/";
constexpr std::string_view kEnglishTables = "BundleData/XML/English/";
constexpr std::string_view kPackagedTables = "package/XMLInPackage/";

using Names = std::set<std::string, std::less<>>;

std::string_view TextOf(const Bytes& bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

// A star counts only as the last character: "Item*" matches "Item" and "ItemTable", a bare "*"
// matches every name, and any other pattern must equal the name.
bool Matches(std::string_view pattern, std::string_view name) {
    return pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1)) : name == pattern;
}

/// One place that names things of one kind. `owner` is a table, a tag or a function.
struct Rule {
    // The target may list alternatives joined by "|", of which one has to know the name. For a
    // code rule the owner is the exact text that stands before the literal, and the attribute
    // stays empty.
    std::string target, owner, attribute;
};

class Checker {
public:
    Checker(const Pack& sources, const PackedFiles& files) : _sources(sources), _files(files) {}

    // Can run once per Checker, since the indexes fill up and the problem list is moved out at the
    // end.
    std::vector<std::string> Run() {
        // The whole index comes before the rules, because AddRule looks up the tables that the
        // rules name, and before the checks, because a file may refer to one that is indexed after
        // it.
        for (const auto& [path, bytes] : _files) Index(path, TextOf(bytes));
        ReadRules();
        for (const auto& [name, rows] : _tables) CheckTable(name, rows);
        for (const auto& [folder, name] : _layouts) CheckLayout(folder, name);
        for (const fs::path& path : _sources.List("src")) {
            if (path.extension() == ".cpp" || path.extension() == ".h")
                CheckCode(path.string(), _sources.ReadText(path));
        }
        return std::move(_problems);
    }

private:
    void Index(const std::string& path, std::string_view text) {
        const fs::path file = path;
        _paths.insert(AssetKey(path));
        // Both forms are kept so that a "file" reference is found with or without its extension,
        // as "icon.png" or as "icon".
        _fileNames.insert({AssetKey(file.filename().string()), AssetKey(file.stem().string())});
        if (path.ends_with(".atlas")) IndexAtlas(file.stem(), text);
        // Files that stop here still count as existing paths and file names, but their contents
        // are not checked.
        if (!path.ends_with(".xml") || path.starts_with(kSiteFolder)) return;
        // Of the tables below BundleData/XML/ only the English ones are read. Those of other
        // languages match neither branch, so they are not mistaken for layouts.
        if (path.starts_with(kEnglishTables) || path.starts_with(kPackagedTables)) {
            // The rows sit two levels down, below the root and its first child. A table whose root
            // is empty makes at(0) throw.
            _tables[file.stem()] = std::move(ParseXml(text, path).children.at(0).children);
        } else if (!path.starts_with(kAllTables)) {
            _layouts.emplace_back(file.parent_path().string() + '/', file.filename());
            // The client has every bundle open but those of other scenes.
            if (!path.starts_with(kSceneFolder)) _layoutTexts.emplace(AssetKey(file.filename().string()), text);
        }
    }

    void IndexAtlas(const std::string& atlas, std::string_view index) {
        for (const std::string_view line : SplitValues(index, "\n")) {
            // The sprite's name is the first word of its line. A sprite Arrow in UI.atlas is
            // stored as "Arrow" and as "UI/Arrow", so it can be looked up with or without its
            // atlas.
            const std::string sprite(line.substr(0, line.find(' ')));
            _sprites.insert({sprite, atlas + '/' + sprite});
        }
    }

    void ReadRules() {
        const std::string text = _sources.ReadText(kRulesFile);
        for (const std::string_view line : SplitValues(text, "\n")) {
            if (line.starts_with('#')) continue;
            const std::vector<std::string_view> words = SplitValues(line, " ");
            // A rule reads "target <- place place ...", and each place becomes a Rule of its own.
            // A line without the arrow or without a place stops the run instead of silently
            // checking nothing.
            if (words.size() < 3 || words[1] != "<-") throw std::runtime_error(fmt::format("{}: {}", kRulesFile, line));
            for (size_t i = 2; i < words.size(); ++i) AddRule(std::string(words[0]), words[i]);
        }
    }

    // The form of the place decides where the rule applies. "Play()" is searched in code as
    // "Play(", ".icon=" as ".icon =", "<Sprite>.sprite" becomes tag Sprite with attribute sprite,
    // and "ShopTable.ItemID" or "*.ItemID" is a column of tables. The code forms are tested first.
    void AddRule(const std::string& target, std::string_view place) {
        const std::string owner(place.substr(0, place.find('.'))), attribute(place.substr(place.find('.') + 1));
        if (place.ends_with("()")) {
            _codeRules.push_back({target, std::string(place.substr(0, place.size() - 1))});
        } else if (place.starts_with('.') && place.ends_with('=')) {
            // A designated member, as clang-format writes it: `.icon = "Menu_Shop",`.
            _codeRules.push_back({target, std::string(place.substr(0, place.size() - 1)) + " ="});
        } else if (owner.starts_with('<')) {
            _layoutRules.push_back({target, owner.substr(1, owner.size() - 2), attribute});
        } else {
            // Called for its exception alone: an owner other than "*" has to be the exact name of
            // an indexed table, so a misspelt one is noticed.
            if (owner != "*") Rows(owner);
            _tableRules.push_back({target, owner, attribute});
        }
    }

    const std::vector<XmlNode>& Rows(std::string_view table) const {
        const auto found = _tables.find(table);
        if (found == _tables.end())
            throw std::runtime_error(fmt::format("{}: there is no table {}", kRulesFile, table));
        return found->second;
    }

    // Collects the values of a "Table.Column" target on first use and keeps them, so that later
    // lookups do not walk the rows again. The reference stays valid while other columns are added,
    // as map nodes do not move.
    const Names& Column(std::string_view target) {
        const auto [column, isNew] = _columns.try_emplace(std::string(target));
        if (isNew) {
            const size_t dot = target.find('.');
            for (const XmlNode& row : Rows(target.substr(0, dot)))
                column->second.emplace(row.Get(target.substr(dot + 1)));
        }
        return column->second;
    }

    // The fixed words and the targets ending in a slash are tried first, and whatever is left is
    // taken as "Table.Column". Paths and file names go through AssetKey here just as in Index, and
    // the two must stay alike, while sprites and column values are compared as written.
    bool Exists(std::string_view target, std::string_view name) {
        if (target == "sprite") return _sprites.contains(name);
        if (target == "file") return _fileNames.contains(AssetKey(name.substr(name.rfind('/') + 1)));
        if (target == "scene") return _paths.contains(AssetKey(fmt::format("{0}{1}/{1}.xml", kSceneFolder, name)));
        // With target "package/layouts/" the name "Shop" asks for "package/layouts/Shop.xml". The
        // target "/" adds no folder, so the name itself carries the path.
        if (target.ends_with('/'))
            return _paths.contains(AssetKey(fmt::format("{}{}.xml", target == "/" ? "" : target, name)));
        return Column(target).contains(name);
    }

    /// Each missing name is reported once, where it is met first.
    template <class Where>
    void Check(const Rule& rule, std::string_view name, Where where) {
        // An empty name, "0" and "-1" count as no reference at all.
        if (name.empty() || name == "0" || name == "-1") return;
        for (const std::string_view target : SplitValues(rule.target, "|")) {
            if (Exists(target, name)) return;
        }
        const std::string what = fmt::format("\"{}\" is not in {}", name, rule.target);
        // The place is left out of the key, so a name missing in ten rows gives one line. Calling
        // where() only for a new problem spares building the text for every name checked.
        if (_reported.insert(what).second) _problems.push_back(fmt::format("{}: {}", where(), what));
    }

    void CheckTable(const std::string& table, const std::vector<XmlNode>& rows) {
        for (const Rule& rule : _tableRules) {
            if (!Matches(rule.owner, table)) continue;
            for (const XmlNode& row : rows) {
                for (const XmlAttribute& cell : row.attributes) {
                    if (!Matches(rule.attribute, cell.name)) continue;
                    const auto where = [&] { return fmt::format("{} row {}, {}", table, row.Get("ID"), cell.name); };
                    // A cell may list several names: "101,0,205" checks 101 and 205, and Check
                    // passes over the 0.
                    for (const std::string_view name : SplitValues(cell.value, ",")) Check(rule, name, where);
                }
            }
        }
    }

    void CheckLayout(const std::string& folder, const std::string& name) {
        // Finds the text of a layout or of a piece it uses. The layout itself is looked up in its
        // own folder first, or a namesake in package/layouts/ would be checked in its place. Other
        // pieces come from package/layouts/, then the same folder, then any indexed layout outside
        // the scenes with that file name.
        const auto source = [&](const std::string& file) -> std::optional<std::string> {
            for (const std::string& path :
                 {file == name ? folder + file : "", "package/layouts/" + file, folder + file}) {
                if (const auto found = _files.find(path); found != _files.end())
                    return std::string(TextOf(found->second));
            }
            const auto elsewhere = _layoutTexts.find(AssetKey(file));
            return elsewhere == _layoutTexts.end() ? std::nullopt : std::optional<std::string>(elsewhere->second);
        };
        try {
            // A piece with parameters is checked where it is used.
            if (ParseXml(*source(name), name).Find("params")) return;
            for (const XmlNode& element : ExpandLayout(name, source)) CheckElement(element);
        } catch (const XmlError& error) {
            // A malformed layout becomes a problem line and the other layouts are still checked.
            // The same message can come up for several layouts, hence the test for repeats.
            if (_reported.insert(error.what()).second) _problems.emplace_back(error.what());
        }
    }

    void CheckElement(const XmlNode& element) {
        const auto where = [&] { return fmt::format("{}:{}", element.file, element.line); };
        for (const Rule& rule : _layoutRules) {
            const std::string* name = Matches(rule.owner, element.tag) ? element.Find(rule.attribute) : nullptr;
            // Empty values have to be dropped before the atlas is put in front, since "UI/" would
            // no longer look empty to Check.
            if (!name || name->empty()) continue;
            const bool hasAtlas = element.tag == "Sprite" && rule.attribute == "sprite";
            Check(rule, hasAtlas ? fmt::format("{}/{}", element.Get("atlas", "UI"), *name) : *name, where);
        }
        for (const XmlNode& child : element.children) CheckElement(child);
    }

    void CheckCode(const std::string& file, std::string_view code) {
        for (const Rule& rule : _codeRules) {
            // Plain text search: the owner "Play(" is also found inside "Replay(" if the case
            // agrees, and in comments.
            for (size_t at = 0; (at = code.find(rule.owner, at)) != code.npos; at += rule.owner.size()) {
                // Only a literal that follows directly, or after spaces and line breaks, is
                // checked. A variable in its place is passed over, as its value is not known here.
                const size_t open = code.find_first_not_of(" \n", at + rule.owner.size());
                if (open == code.npos || code[open] != '"') continue;
                const size_t close = code.find('"', open + 1);
                // Anything else after the literal makes it only the start of a name.
                if (close == code.npos || code.find_first_of(",)}", close) != close + 1) continue;
                Check(rule, code.substr(open + 1, close - open - 1), [&] {
                    return fmt::format("{}:{}", file, 1 + std::count(code.begin(), code.begin() + open, '\n'));
                });
            }
        }
    }

    const Pack& _sources;
    const PackedFiles& _files;
    std::vector<Rule> _tableRules, _layoutRules, _codeRules;
    std::map<std::string, std::vector<XmlNode>, std::less<>> _tables;
    /// Folder and file name.
    std::vector<std::pair<std::string, std::string>> _layouts;
    // The views point into the bytes of _files, which must therefore stay unchanged while the
    // Checker lives.
    std::map<std::string, std::string_view> _layoutTexts;
    std::map<std::string, Names> _columns;
    Names _paths, _fileNames, _sprites, _reported;
    std::vector<std::string> _problems;
};

}  // namespace

std::vector<std::string> FindDanglingReferences(const Pack& sources, const PackedFiles& files) {
    return Checker(sources, files).Run();
}

}  // namespace vosk::content
