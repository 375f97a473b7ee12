/*
 * Supplies `PopupItem` with its item-specific parts by declaring the functions below as its hooks
 * during set-up. The text functions return empty results for a null item, and those that read the
 * template do so for an item without table data too.
 */
#include "engine/scene/Registry.h"
#include "engine/text/Format.h"
#include "items/data/ClientItemInfo.h"
#include "items/data/OptionDiscriptionTable.h"
#include "items/data/StringManager.h"
#include "items/slot/ItemSlotUI.h"
#include "items/slot/SelectSlotNameUI.h"
#include "ui/popups/PopupItem.h"

namespace vosk {
namespace {

using Item = PopupItem::Item;

/// The caption and the value of one stat line; both empty for an option without a description.
std::pair<std::string, std::string> StatLine(const OptionInfo& option) {
    const OptionDiscription* row = OptionDiscriptionTable::GetPropertyFromOptionType(option.OptionType);
    if (!row) return {};
    // Such an option is all caption: the whole description goes into the first string and the
    // value stays empty.
    if (StringManager::IsMagicActive(option.OptionType))
        return {Format("{0}[-]", StringManager::GetOptionDiscription(row, option)), ""};
    // A division of 0 counts as 1, which avoids dividing by zero. A value of 5 with a division of
    // 100 gives 0.05, shown as 5% if the description contains a percent sign.
    const float value =
        static_cast<float>(option.OptionValue) / static_cast<float>(row->OptionDivision ? row->OptionDivision : 1);
    const bool isPercentage = row->Discription.find('%') != std::string::npos;
    return {row->Name, isPercentage ? FormatNumber(value * 100) + "%" : FormatNumber(value)};
}

// Without `iconOnly` the slot keeps the mode it already has.
void ShowInPopup(SceneObject& slot, const Item& item, bool iconOnly) {
    ItemSlotUI& shown = *slot.Get<ItemSlotUI>();
    shown.SetSlotInfo(item);
    if (iconOnly) shown.SetOnlyIcon();
}

std::string Name(const Item& item) { return item ? item->GetName() : ""; }

std::string TemplateName(const Item& item) { return item && item->TableData() ? item->TableData()->GetName() : ""; }

std::string Classes(const Item& item) { return item && item->TableData() ? item->TableData()->UseableClassText() : ""; }

std::vector<PopupItem::StatLine> StatLines(const Item& item) {
    std::vector<PopupItem::StatLine> lines;
    if (!item || !item->TableData()) return lines;
    // An option without a description still adds a line, with both texts empty, so the lines match
    // `OptionList` one to one.
    for (const OptionInfo& option : item->TableData()->OptionList) lines.push_back(StatLine(option));
    return lines;
}

}  // namespace

VOSK_FEATURE(items_slot) {
    registry.Add<ItemSlotUI, SelectSlotNameUI>();
    registry.AddSetUp([] {
        PopupItem::Show.Declare(ShowInPopup);
        PopupItem::Name.Declare(Name);
        PopupItem::TemplateName.Declare(TemplateName);
        PopupItem::Classes.Declare(Classes);
        PopupItem::StatLines.Declare(StatLines);
    });
}

}  // namespace vosk
