/*
 * Builds the option texts of templates, owned items and character totals. Each option type is
 * looked up in the description table, rows that `StringManager` does not show are dropped, and the
 * rest are joined into lines.
 */
#include "items/data/ItemOptionText.h"

#include "engine/text/Format.h"
#include "items/data/ClientItemInfo.h"
#include "items/data/ItemTable.h"
#include "items/data/StringManager.h"
#include "ui/shared/OptionColumns.h"

namespace vosk {
namespace {

void AddLine(std::string& text, const std::string& line) {
    if (line.empty()) return;
    // The break goes before every line but the first, so skipped empty lines leave no gaps.
    if (!text.empty()) text += '\n';
    text += line;
}

std::string TrimEnd(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    return text;
}

}  // namespace

std::string OptionLinesText(std::span<const OptionInfo> options) {
    std::string text;
    for (const OptionInfo& option : options) {
        const OptionDiscription* row = OptionDiscriptionTable::GetPropertyFromOptionType(option.OptionType);
        if (StringManager::IsShown(row)) AddLine(text, StringManager::GetOptionDiscription(row, option));
    }
    return TrimEnd(std::move(text));
}

std::string ItemOptionText(const ClientItemInfo& item) {
    std::string text;
    if (const ItemTableData* data = item.TableData()) text = OptionLinesText(data->OptionList);
    // An item that has left the inventory still shows its template's options.
    if (!item._itemInfo) return text;
    const ItemInfo& info = *item._itemInfo;
    for (size_t k = 0; k < info._option.size(); ++k) {
        // The type and value arrays run in parallel, and a type of 0 marks an unused place, which
        // may lie between used ones.
        if (info._option[k] == 0) continue;
        const OptionInfo option{static_cast<OptionTypeEnum>(info._option[k]), info._option_Value[k]};
        const OptionDiscription* row = OptionDiscriptionTable::GetPropertyFromOptionType(option.OptionType);
        if (StringManager::IsShown(row)) AddLine(text, StringManager::GetOptionValue(row, option));
    }
    return TrimEnd(std::move(text));
}

std::pair<std::string, std::string> OptionTotalsText(const std::function<int32_t(OptionTypeEnum)>& totalOf) {
    std::vector<const OptionDiscription*> described;
    for (const OptionDiscription& row : OptionDiscriptionTable::TableList()) {
        // Several rows may share a type. Comparing addresses keeps just the row that the lookup
        // returns, so no total is listed twice.
        if (OptionDiscriptionTable::GetPropertyFromOptionType(row.OptionType) == &row) described.push_back(&row);
    }
    std::ranges::sort(described, {}, &OptionDiscription::OptionType);
    OptionColumns totals;
    for (const OptionDiscription* description : described) {
        const int32_t total = totalOf(description->OptionType);
        // The total is asked for once per type, and 0 or less drops both its title and its value,
        // which keeps the two columns level.
        if (total <= 0 || !StringManager::IsShown(description)) continue;
        totals.Add(description->Name, StringManager::GetOptionValue(description, {description->OptionType, total}));
    }
    return {TrimEnd(totals.Titles()), TrimEnd(totals.Values())};
}

}  // namespace vosk
