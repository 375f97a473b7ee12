/*
 * Checks the packed item tables and market sub tab tables against rules that no single row can
 * show to be broken. FindBrokenRules walks the packed files, picks the two tables by path and
 * returns a line for each offending row. Which sub types are gear comes from the text of the
 * game's own enum, read once and only when a sub tab table turns up. If the enum cannot be read,
 * that is reported as a problem too, so the rule is not skipped unnoticed.
 */
#include "content/packer/Rules.h"

#include <fmt/format.h>

#include <charconv>
#include <map>
#include <optional>

#include "engine/scene/Values.h"
#include "engine/text/Xml.h"

namespace vosk::content {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTables = "BundleData/XML/", kPackagedTables = "package/XMLInPackage/";
constexpr std::string_view kEnumSource = "src/items/data/ItemEnums.h";
// This is 16777215. From 2^24 on, a float no longer tells all neighbouring integers apart:
// 16777217 rounds to 16777216.
constexpr int64_t kLargestExactId = (int64_t{1} << 24) - 1;
constexpr int kLastEquipmentTab = 4;

std::string_view TextOf(const Bytes& bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

// The whole text has to be a decimal integer that fits 64 bits. Empty text, "12a", " 12" and "+12"
// all give nullopt.
std::optional<int64_t> Number(std::string_view text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// The members of the item sub types that stand for gear, read from the enumeration's source: those between the
/// first weapon and the end of the gear, but for the markers of ranges.
std::optional<std::map<std::string, bool, std::less<>>> EquipmentSubTypes(const Pack& sources) {
    if (!fs::exists(sources.Root() / kEnumSource)) return std::nullopt;
    const std::string code = sources.ReadText(kEnumSource);
    const size_t open = code.find("VOSK_ENUM(ItemSubTypeEnum,");
    if (open == std::string::npos) return std::nullopt;
    const size_t close = code.find(')', open);
    std::map<std::string, int64_t, std::less<>> values;
    int64_t next = 0;
    const std::string_view list = std::string_view(code).substr(open, close - open);
    bool isFirst = true;
    for (const std::string_view piece : SplitValues(list, ",\n")) {
        // The list starts at the macro's own name, so the first piece is no member.
        if (std::exchange(isFirst, false)) continue;  // "VOSK_ENUM(ItemSubTypeEnum"
        const size_t equals = piece.find('=');
        std::string name(SplitValues(piece.substr(0, equals), " ").front());
        // Numbers the members as the compiler does: "A, B = 10, C" gives 0, 10 and 11. A value
        // that does not start with a plain number, such as another member's name, makes the whole
        // result nullopt, because the numbers after it would be wrong.
        if (equals != std::string_view::npos) {
            const std::vector<std::string_view> value = SplitValues(piece.substr(equals + 1), " ");
            if (value.empty() || !Number(value.front())) return std::nullopt;
            next = *Number(value.front());
        }
        values[name] = next++;
    }
    const auto start = values.find("kWeaponTypeStart"), end = values.find("kEquipTypeMax");
    if (start == values.end() || end == values.end()) return std::nullopt;
    std::map<std::string, bool, std::less<>> equipment;
    // Every name stays in the map, with false for what is not gear, so that the caller can tell a
    // sub type outside the gear from an unknown one.
    for (const auto& [name, value] : values) {
        const bool isMarker = name.ends_with("Start") || name.ends_with("End") || name.ends_with("Max");
        // Both ends are excluded: with the start at 10 and the maximum at 20, the members 11 to 19
        // are gear unless their names mark a range.
        equipment[name] = !isMarker && value > start->second && value < end->second;
    }
    return equipment;
}

// The folder between the prefix and the file is not compared, so a table is recognised in each
// language and a bad row is reported once per copy.
bool IsTable(const std::string& path, std::string_view table) {
    if (!path.starts_with(kTables) && !path.starts_with(kPackagedTables)) return false;
    return fs::path(path).stem() == table && path.ends_with(".xml");
}

}  // namespace

std::vector<std::string> FindBrokenRules(const Pack& sources, const PackedFiles& files) {
    std::vector<std::string> problems;
    std::optional<std::map<std::string, bool, std::less<>>> equipment;
    bool isEnumRead = false;
    for (const auto& [path, bytes] : files) {
        if (!IsTable(path, "ItemTable") && !IsTable(path, "ItemExchangeSubTabTable")) continue;
        // Kept whole while its rows are read.
        const XmlNode table = ParseXml(TextOf(bytes), path);
        const std::vector<XmlNode>& rows = table.children.at(0).children;
        if (IsTable(path, "ItemTable")) {
            for (const XmlNode& row : rows) {
                const std::optional<int64_t> id = Number(row.Get("ID"));
                // An ID that is not a number passes without a line here.
                if (id && *id > kLargestExactId) {
                    problems.push_back(
                        fmt::format("{} row {}: template ids stay below {}", path, *id, kLargestExactId + 1));
                }
            }
        } else if (IsTable(path, "ItemExchangeSubTabTable")) {
            // The flag is separate from the result so that a failed read is not repeated for the
            // next language.
            if (!std::exchange(isEnumRead, true)) equipment = EquipmentSubTypes(sources);
            if (!equipment) {
                problems.push_back(fmt::format("{}: the item sub types cannot be read from {}", path, kEnumSource));
                continue;
            }
            for (const XmlNode& row : rows) {
                const std::string_view subType = row.Get("ItemSubType");
                const auto found = equipment->find(subType);
                const std::optional<int64_t> tab = Number(row.Get("GroupID"));
                // A GroupID that is missing or not a number counts as a tab outside the gear.
                const bool isGearTab = tab && *tab >= 1 && *tab <= kLastEquipmentTab;
                if (found == equipment->end()) {
                    problems.push_back(
                        fmt::format("{} row {}: \"{}\" is no item sub type", path, row.Get("ID"), subType));
                } else if (found->second != isGearTab) {
                    // Reached when the two disagree, in either direction: gear in tab 5 belongs in
                    // tabs 1 to 4, and a sub type that is not gear in tab 2 belongs outside them.
                    problems.push_back(fmt::format("{} row {}: {} belongs {}", path, row.Get("ID"), subType,
                                                   found->second ? "in main tabs 1 to 4" : "outside main tabs 1 to 4"));
                }
            }
        }
    }
    return problems;
}

}  // namespace vosk::content
