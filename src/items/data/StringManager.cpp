/*
 * Turns raw option values into the texts that players read. The description row of a type gives
 * the pattern and the divisor, and the type picks what fills the pattern: a skill's name and rate,
 * a group's name, a time or a scaled number. `GetOptionDiscription` makes the whole line, while
 * `GetOptionValue` and `GetOptionMagicActiveValue` give its parts for separate columns. All of
 * them keep no state and look up the tables on each call.
 */
#include "items/data/StringManager.h"

#include "combat/skills/SkillTable.h"
#include "foundation/util/SystemUtil.h"
#include "items/data/ItemEnums.h"
#include "maps/dungeon/DungeonTables.h"
#include "platform/Log.h"
#include "ui/shared/Messages.h"

namespace vosk {
namespace {

// The pattern itself marks a percentage; there is no separate flag. Adding or removing a '%' in
// the table thus also changes the number by a factor of 100.
bool IsPercent(const OptionDiscription& row) { return row.Discription.find('%') != std::string::npos; }

// A divisor of 0 counts as 1, as in `GetDivisionRateFromOptionType`.
float Divided(const OptionDiscription& row, int64_t value) {
    return static_cast<float>(value) / static_cast<float>(row.OptionDivision != 0 ? row.OptionDivision : 1);
}

/// The skill of a magic-active option. One without an activation rate is a fault in the tables.
const SkillTableData* TriggeredSkill(const OptionInfo& option) {
    const SkillTableData* skill = SkillTable::GetProperty(option.OptionValue);
    if (!skill || skill->GetOptionInfo(eOption_ActiveRate)) return skill;
    Debug::LogError("Option ActiveRate Not Found Skill ID[{}]", skill->ID);
    return nullptr;
}

// The skill must have an `eOption_ActiveRate` option, which callers check first, as the pointer is
// used at once. The divisor comes from the row of the magic-active option: a rate of 50 with a
// divisor of 1000 gives 5.
float ActivePercent(const OptionDiscription& row, const SkillTableData& skill) {
    return Divided(row, skill.GetOptionInfo(eOption_ActiveRate)->OptionValue) * 100;
}

}  // namespace

// Only the description is lowered, so "Pass" and "PASS" match too. The letter is taken as unsigned
// because `std::tolower` is undefined for negative values, which bytes of UTF-8 text can be.
bool StringManager::IsShown(const OptionDiscription* row) {
    const auto lower = [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); };
    return row && !std::ranges::equal(row->Discription, std::string_view("pass"), {}, lower);
}

// With a '%' in the pattern and a divisor of 1000, a raw 25 gives 2.5; without the '%' it gives
// 0.025.
float StringManager::ScaledValue(const OptionDiscription& row, int64_t value) {
    return IsPercent(row) ? Divided(row, value) * 100 : Divided(row, value);
}

std::string StringManager::GetOptionDiscription(const OptionDiscription* row, const OptionInfo& option) {
    if (!IsShown(row)) return {};
    const int32_t value = option.OptionValue;
    switch (option.OptionType) {
        case eOption_MagicActive_1:
        case eOption_MagicActive_2: {
            const SkillTableData* skill = SkillTable::GetProperty(value);
            // A skill that is unknown or has no rate hides the line, since the rate is needed for
            // "{1}".
            if (!skill || !skill->GetOptionInfo(eOption_ActiveRate)) return {};
            return Format(row->Discription, skill->Name, ActivePercent(*row, *skill));
        }
        case eOption_DungeonTimeGroupID: {
            const DungeonTimeResetTableData* group = DungeonTimeResetTable::GetProperty(value);
            return group ? Format(row->Discription, group->Name) : "";
        }
        case eOption_CharacterBlessTime:
            return Format(row->Discription, SystemUtil::TimeString(value));
        case eOption_DungeonTimePlus:
            return Format(row->Discription, SystemUtil::TimeStringParse(value));
        default:
            return Format(row->Discription, ScaledValue(*row, value));
    }
}

std::string StringManager::GetOptionDiscription(OptionTypeEnum type, int32_t value) {
    return GetOptionDiscription(OptionDiscriptionTable::GetPropertyFromOptionType(type), {type, value});
}

std::string StringManager::GetOptionValue(const OptionDiscription* row, const OptionInfo& option) {
    if (!IsShown(row)) return {};
    if (IsMagicActive(option.OptionType)) {
        const SkillTableData* skill = TriggeredSkill(option);
        return skill ? skill->Name : "";
    }
    if (option.OptionType == eOption_CharacterBlessTime) return SystemUtil::TimeString(option.OptionValue);
    // The '%' is added here because the row's own pattern is not used for the bare value. Other
    // numbers are rounded to whole ones with grouped digits, such as 12,500.
    return Format(IsPercent(*row) ? "{0}%" : "{0:#,##0}", ScaledValue(*row, option.OptionValue));
}

std::string StringManager::GetOptionMagicActiveValue(const OptionDiscription* row, const OptionInfo& option) {
    const SkillTableData* skill = row && IsMagicActive(option.OptionType) ? TriggeredSkill(option) : nullptr;
    return skill ? Format("{0}%", ActivePercent(*row, *skill)) : "";
}

std::string StringManager::GetItemGradeName(int grade) {
    // Grades run from 1 to the cash grade, and others give an empty text without a lookup. Grade 3
    // reads the key "ItemGrade_3".
    if (grade < 1 || grade > kItemInfoEnum_CashItemGrade) return {};
    return GetText(Format("ItemGrade_{0}", grade));
}

}  // namespace vosk
