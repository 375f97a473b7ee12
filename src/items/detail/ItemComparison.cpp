/*
 * Works out the lines of the compare window from two items. For ordinary equipment the left side
 * lists the worn item's template options, and the right side lists those of the other with what
 * changes. Gems are listed without differences. The options that each item has of its own follow
 * at the end, also without differences.
 */
#include "items/detail/ItemComparison.h"

#include "items/data/StringManager.h"
#include "ui/shared/Messages.h"

namespace vosk {
namespace {

using Options = std::vector<OptionInfo>;

/// One side of the window: the item's kind, then its options under one header.
class Side {
public:
    Side(std::vector<ItemComparison::Line>& lines, const ClientItemInfo& item) : _lines(lines) {
        for (DescriptionLine& line : DescribeKind(*item.TableData())) _lines.push_back({std::move(line)});
    }

    // The header goes to the first option line that has a text and is empty from then on. An empty
    // value adds nothing and leaves the header for the next.
    void Add(std::string value, std::string difference = {}) {
        if (!value.empty()) _lines.push_back({{std::exchange(_header, {}), std::move(value)}, std::move(difference)});
    }

    void List(const Options& options) {
        for (const OptionInfo& option : options) Add(OptionLine(option));
    }

private:
    std::vector<ItemComparison::Line>& _lines;
    std::string _header = GetText("SL_ItemOption");
};

// Sorts a copy, as the template is shared by all items of its kind. The stable sort keeps options
// of one type in table order, which `wornValue` relies on to find the last.
Options SortedOptions(const ClientItemInfo& item) {
    Options options = item.TableData()->OptionList;
    std::ranges::stable_sort(options, {}, &OptionInfo::OptionType);
    return options;
}

// Unused places come along with type 0; `OptionLine` gives no text for them, so `Add` drops them.
Options OwnOptions(const ClientItemInfo& item) {
    Options options;
    for (size_t i = 0; i < kMax_AdditionalOption; ++i) {
        options.push_back({static_cast<OptionTypeEnum>(item._itemInfo->_option[i]), item._itemInfo->_option_Value[i]});
    }
    return options;
}

std::string Difference(const OptionInfo& worn, const OptionInfo& other) {
    const OptionDiscription* row = OptionDiscriptionTable::GetPropertyFromOptionType(worn.OptionType);
    // Widened before the subtraction, since the difference of two 32-bit values may not fit in 32
    // bits.
    const int64_t gain = int64_t{other.OptionValue} - worn.OptionValue;
    if (!row || gain == 0) return "[FFFFFF] -";
    // The arrow shows the direction, so the number goes without a sign: from 5 to 3 with a divisor
    // of 1 gives "▼ 2".
    return Format(gain > 0 ? "[60C083]▲ {0}[-]" : "[FF4040]▼ {0}[-]", StringManager::ScaledValue(*row, std::abs(gain)));
}

/// In grey, so without the colour that a triggered skill's name has.
std::string LostLine(const OptionInfo& option) {
    std::string line = OptionLine(option);
    if (line.empty()) return line;
    // Takes out two bracketed tags, the one that opens the colour and the one that ends it. Left
    // in, they would override the grey or end it early.
    for (int spans = StringManager::IsMagicActive(option.OptionType) ? 2 : 0; spans > 0; --spans) {
        const size_t open = line.find('['), close = line.find(']', open);
        if (close != line.npos) line.erase(open, close - open + 1);
    }
    return Format("[808080]{0}[-]", line);
}

/// Lists what both have, then what would be gained, then what would be lost.
void ListChanges(Side& side, const Options& worn, Options other) {
    // A template that carries a type twice is measured by the last of them.
    const auto wornValue = [&](OptionTypeEnum type) -> const OptionInfo& {
        // Used without a test for the end, so it may be called only with a type that `worn` has.
        return *std::ranges::find(worn.rbegin(), worn.rend(), type, &OptionInfo::OptionType);
    };
    Options lost;
    for (const OptionInfo& option : worn) {
        const auto match = std::ranges::find(other, option.OptionType, &OptionInfo::OptionType);
        // The value of a magic-active option is a skill's ID, so a difference would mean nothing.
        // The match stays in `other`, and the option is listed both as gained and as lost, even
        // when the skill is the same.
        if (match == other.end() || StringManager::IsMagicActive(option.OptionType)) {
            lost.push_back(option);
            continue;
        }
        side.Add(OptionLine(*match), Difference(wornValue(option.OptionType), *match));
        // Each option is matched once. If the worn item has armor 2 and 3 and the other has 5, the
        // first takes the 5 and shows a gain of 2 over the last; the second finds no match and is
        // listed as lost.
        other.erase(match);
    }
    for (const OptionInfo& option : other) side.Add(OptionLine(option), GetText("Item_Compare_OptionAdd"));
    for (const OptionInfo& option : lost) side.Add(LostLine(option), GetText("Item_Compare_OptionDelete"));
}

}  // namespace

ItemComparison::ItemComparison(const ClientItemInfo& worn, const ClientItemInfo& other) {
    // Relies on the gem slots standing together in the enum, from Amber to Emerald.
    const bool isGem = worn.GetEquipSlot() >= kEquipSlot_Amber && worn.GetEquipSlot() <= kEquipSlot_Emerald;
    // Returns before the sides are made, so two gems without a first option of their own leave
    // both lists empty, even of the item's kind.
    if (isGem && worn._itemInfo->_option[0] == 0 && other._itemInfo->_option[0] == 0) return;

    Side wornSide(left, worn), otherSide(right, other);
    if (isGem) {
        wornSide.List(worn.TableData()->OptionList);
        otherSide.List(other.TableData()->OptionList);
    } else {
        wornSide.List(SortedOptions(worn));
        ListChanges(otherSide, SortedOptions(worn), SortedOptions(other));
    }
    wornSide.List(OwnOptions(worn));
    otherSide.List(OwnOptions(other));
}

}  // namespace vosk
