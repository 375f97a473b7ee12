/*
 * Builds the lines of an item's description as pairs of title and value, without touching a
 * window. `DescribeItem` sets the order: kind, weight, limits, template options, then what the
 * item's record adds. An item without a record gets only the lines that its template can give.
 * `OptionLine` is the common step for option texts, and an empty result from it means that the
 * line is left out.
 */
#include "items/detail/ItemDescription.h"

#include "combat/buffs/BuffTable.h"
#include "foundation/util/EnumToString.h"
#include "foundation/util/SystemUtil.h"
#include "items/data/EnumTypeNameTable.h"
#include "items/data/GradeText.h"
#include "items/data/StringManager.h"
#include "ui/shared/Messages.h"
#include "upgrades/enchant/EnchantTables.h"

namespace vosk {
namespace {

std::string WeightText(const ClientItemInfo& item, const ItemTableData& data) {
    const auto shown = [&](int64_t count) {
        // The table holds hundredths: a weight of 250 is shown as 2.50, and a stack of three as
        // 7.50 in total.
        return FormatNumber(data.Weight * static_cast<double>(count) / 100, "F2");
    };
    if (!item._itemInfo) return shown(1);
    // A stack shows the weight of one piece and of the whole; other items show one number.
    return data.IsStack ? GetText("ItemWeight_Count", shown(1), shown(item.Count())) : shown(item.Count());
}

void AddLimits(Description& lines, const ItemTableData& data) {
    const std::string level = GetText("ItemDiscription_UseableLevel");
    // Level 1 is no real limit and is left out, except for an item that teaches a skill, which
    // always names its level.
    if (data.LevelMin > 1 || data.GetOptionInfo(eOption_LearnSkill)) {
        lines.push_back({level, GetText("ItemDiscription_UseableLevel_Low", data.LevelMin)});
    }
    if (data.LevelMax > 0) lines.push_back({level, GetText("ItemDiscription_UseableLevel_Max", data.LevelMax)});
    if (data.IsExpire) lines.push_back({GetText("SL_DeleteTime"), Format("[FF4545]{0}[-]", data.ExpireTime)});
}

void AddTemplateOptions(Description& lines, const ItemTableData& data, std::string_view pattern) {
    std::string header = GetText(data.IsEquipment() ? "SL_DefualtOption" : "SL_ItemOption");
    // `header` is captured by reference and emptied by the first line that uses it, so the title
    // appears once even when leading options have no text.
    const auto add = [&](const OptionInfo& option) {
        const std::string line = OptionLine(option);
        if (!line.empty()) lines.push_back({std::exchange(header, {}), Format(pattern, line)});
    };
    for (const OptionInfo& option : data.OptionList) {
        if (option.OptionType != eOption_Buff) {
            add(option);
            continue;
        }
        // For a buff option the value is the buff's ID. The buff's duration and its options stand
        // in for the option itself, and an unknown or empty buff adds nothing.
        const BuffTableData* buff = BuffTable::GetProperty(option.OptionValue);
        if (!buff || buff->OptionList.empty()) continue;
        lines.push_back({GetText("SkillDurationTime"), SystemUtil::TimeStringParse(buff->DurationTime)});
        // These go straight to `add`, so a buff option inside a buff is not opened up in turn.
        std::ranges::for_each(buff->OptionList, add);
    }
}

void AddAttribute(Description& lines, const ItemInfo& record, const ItemTableData& data) {
    if (record._attributeType == kAttributeTypeEnum_None) return;
    // The damage depends on the item's grade and on how far the attribute is enchanted. Without a
    // row for that pair there is no line.
    const auto* row = AttributeDamageTable::GetAttributeDamage(data.Grade, record._attributeEnchant);
    if (!row) return;
    const std::string name = EnumToString::GetAttributeName(record._attributeType);
    lines.push_back({"", Format("[FFDE87]* {0} {1} +{2}[-]", name, GetText("SL_Damage"), row->Damage)});
}

void AddOwnOptions(Description& lines, const ItemInfo& record, const ItemTableData& data, std::string_view pattern) {
    for (size_t i = 0; i < record._option.size(); ++i) {
        // The two arrays belong together by index: the type at `i` goes with the value at `i`.
        const std::string line = OptionLine({static_cast<OptionTypeEnum>(record._option[i]), record._option_Value[i]});
        if (line.empty()) continue;
        const std::string header = i == 0 ? GetText(data.IsEquipment() ? "SL_AddOption" : "SL_AddItemOption") : "";
        lines.push_back({header, Format(pattern, line)});
    }
}

}  // namespace

Description DescribeKind(const ItemTableData& data) {
    // The table is keyed by the enumerator's name as text, so renaming an `ItemSubType` value also
    // needs a change in the table. Without a row the line stays, with an empty value.
    const EnumTypeName* kind = EnumTypeNameTable::GetPropertyFromEnumType(EnumName(data.ItemSubType));
    return {{GetText("ItemDetailInfo_ItemSubType"), kind ? kind->Name : ""},
            {GetText("SL_Job"), data.UseableClassText()}};
}

Description DescribeItem(const ClientItemInfo& item, const ItemTableData& data, bool isCompact) {
    Description lines = DescribeKind(data);
    if (data.Weight > 0) lines.push_back({GetText("ItemWeight"), WeightText(item, data)});
    AddLimits(lines, data);
    AddTemplateOptions(lines, data, isCompact ? "{0}" : "[FFDE87]{0}[-]");
    // The parts below read the record, which an item shown only from its template does not have.
    if (item._itemInfo) {
        AddAttribute(lines, *item._itemInfo, data);
        AddOwnOptions(lines, *item._itemInfo, data, isCompact ? "{0}" : "[C8FF7B]{0}[-]");
    }
    return lines;
}

std::string OptionLine(const OptionInfo& option) {
    // Type none stands for an unused place and is dropped before the table is asked.
    if (option.OptionType == eOption_None) return {};
    const std::string text = StringManager::GetOptionDiscription(option.OptionType, option.OptionValue);
    return text.empty() ? text : "* " + text;
}

std::string GradeLine(const ItemTableData& data, bool isCompact) {
    const std::string name = StringManager::GetItemGradeName(data.Grade);
    return InGradeColor(data.Grade, Format(isCompact ? "{0}:{1}" : "{0}: {1}", GetText("ItemGrade"), name));
}

std::string SafeEnchantLine(const ItemTableData& data) {
    // The text shows one more than the table holds: a stored 5 reads as 6.
    return Format("{0}: {1}", GetText("SL_SafetyEnchant"), data.SafeEnchant + 1);
}

}  // namespace vosk
