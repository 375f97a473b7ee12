/*
 * Computes the values that follow from the player's stats. Most functions hand one column of a
 * stat table and a few options to Derive, which adds GetOptionPoint for each option. Maximum HP
 * and MP also add a base by class and level through AddToClassValue. The stat is a parameter, so
 * the stat panel can ask for values with pending points and without them. The player and the
 * inventory have to exist before a call; the buff list may be absent.
 */
#include <algorithm>
#include <cmath>

#include "combat/buffs/BuffListUI.h"
#include "foundation/tables/GlobalTable.h"
#include "items/inventory/ItemInven.h"
#include "maps/character/CharacterStatInfoUI.h"
#include "world/manager/WorldManager.h"
#include "world/player/LevelTable.h"
#include "world/player/MyCharacterInfo.h"
#include "world/player/StatTables.h"

namespace vosk {
namespace {

using Str = StatStrTableData;
using Dex = StatDexTableData;
using Con = StatConTableData;
using Int = StatIntTableData;
using Wiz = StatWizTableData;

/// A column of the stat's row, plus the totals of some options and `extra`.
template <class Row>
int32_t Derive(int32_t stat, int32_t Row::*column, std::initializer_list<OptionTypeEnum> options, int32_t extra = 0) {
    // A stat without a table row gives 0 as a whole: the options and `extra` are dropped as well.
    const Row* row = Table<Row>::GetProperty(stat);
    if (!row) return 0;
    // Summed in 64 bits and clamped once at the end, so large totals stop at the int32_t limits
    // instead of wrapping. A column of 5 with options of 3 and 2 and an extra of 12 gives 22.
    int64_t sum = int64_t{row->*column} + extra;
    for (OptionTypeEnum option : options) sum += CharacterStatInfoUI::GetOptionPoint(option);
    return SaturatingCast<int32_t>(sum);
}

// The larger of the two attack points counts, so 8 and 12 give 12. Callers pass whether a weapon
// of their own kind is equipped, which keeps a ranged weapon's points out of melee damage and the
// reverse.
int32_t WeaponDamage(bool isEquipped) {
    if (!isEquipped) return 0;
    return std::max(CharacterStatInfoUI::GetOptionPoint(eOption_AttackPoint_Small),
                    CharacterStatInfoUI::GetOptionPoint(eOption_AttackPoint_Big));
}

/// `columns` are those of the three classes.
int32_t AddToClassValue(std::array<int32_t LevelTableData::*, 3> columns, int32_t bonus) {
    const UserCharacterInfo& character = MyCharacterInfo::Instance->_characterInfo;
    const LevelTableData* level = LevelTable::GetProperty(character._chrLevel);
    // _tableID counts from 1, so 1 to 3 pick columns 0 to 2. Another class or a level without a
    // row gives 0, and the bonus is lost too.
    if (!level || character._tableID < 1 || character._tableID > std::ssize(columns)) return 0;
    return level->*columns[character._tableID - 1] + bonus;
}

}  // namespace

// Adds up the option from equipment, buffs and the item, magic doll and transform collections. The
// first term is widened, so the whole sum runs in 64 bits before it is clamped.
int32_t CharacterStatInfoUI::GetOptionPoint(OptionTypeEnum type) {
    const MyCharacterInfo& player = *MyCharacterInfo::Instance;
    return SaturatingCast<int32_t>(int64_t{ItemInven::Instance->GetEquipItemOptionValues(type)} +
                                   (BuffListUI::Instance ? BuffListUI::Instance->GetBuffOptionValue(type) : 0) +
                                   player.GetItemCollectionOption(type) + player.GetMagicDollCollectionOption(type) +
                                   player.GetTransformCollectionOption(type));
}

int32_t CharacterStatInfoUI::GetAttackDamage_Melee(int32_t str) {
    return Derive(str, &Str::AttackDamage_Melee, {eOption_AddDamage_Melee, eOption_AttackDamage_Melee},
                  WeaponDamage(WorldManager::IsEquipMeleeWeapon()));
}

int32_t CharacterStatInfoUI::GetAttackRate_Melee(int32_t str) {
    return Derive(str, &Str::AttackRate_Melee, {eOption_AttackRate_Melee});
}

int32_t CharacterStatInfoUI::GetCriticalRate_Melee(int32_t str) {
    return Derive(str, &Str::CriticalRate_Melee, {eOption_CriticalRate_Melee});
}

int32_t CharacterStatInfoUI::GetAttackDamage_Range(int32_t dex) {
    return Derive(dex, &Dex::AttackDamage_Range, {eOption_AddDamage_Range, eOption_AttackDamage_Range},
                  WeaponDamage(WorldManager::IsEquipRangeWeapon()));
}

int32_t CharacterStatInfoUI::GetAttackRate_Range(int32_t dex) {
    return Derive(dex, &Dex::AttackRate_Range, {eOption_AttackRate_Range});
}

int32_t CharacterStatInfoUI::GetCriticalRate_Range(int32_t dex) {
    return Derive(dex, &Dex::CriticalRate_Range, {eOption_CriticalRate_Range});
}

int32_t CharacterStatInfoUI::GetDodgeRange(int32_t dex) {
    return Derive(dex, &Dex::Dodge_Range, {eOption_Dodge_Range});
}

// Just the part from the stat and the options; GetMaxHp adds the class's base to it.
int32_t CharacterStatInfoUI::GetStatHp(int32_t con) { return Derive(con, &Con::BonusHp, {eOption_MaxHp}); }

int32_t CharacterStatInfoUI::GetArmorClass(int32_t con) {
    return Derive(con, &Con::ArmorClass, {eOption_Armor, eOption_EnchantArmor});
}

int32_t CharacterStatInfoUI::GetHpRecoveryTick(int32_t con) {
    return Derive(con, &Con::HpRecoveryTick, {eOption_HpRecoveryTick});
}

// Divides after adding, so the fractions of the column and the option count together: 12050 and
// 360 give 12410, shown as 124. GetWeightTotal returns the undivided number.
int32_t CharacterStatInfoUI::GetWeightFromStat(int32_t con) {
    return Derive(con, &Con::WeightPoint, {eOption_Weight}) / 100;
}

// The armor class counts in full tens: 37 adds 30, so with a reduction option of 4 the result is
// 34. The row is checked here because the option would otherwise be shown for a stat without one,
// unlike in Derive.
int32_t CharacterStatInfoUI::GetReduction(int32_t con) {
    return StatConTable::GetProperty(con) ? GetOptionPoint(eOption_Reduction) + GetArmorClass(con) / 10 * 10 : 0;
}

int32_t CharacterStatInfoUI::GetAttackDamage_Magic(int32_t intelligence) {
    return Derive(intelligence, &Int::AttackDamage_Magic, {eOption_AddDamage_Magic, eOption_AttackDamage_Magic});
}

// Takes a percentage of the full magic damage, options included. At 50 percent, 25 gives 12.5 and
// becomes 12, while 35 gives 17.5 and becomes 18.
int32_t CharacterStatInfoUI::GetDefultAttackDamage_Magic(int32_t intelligence) {
    const auto percent = static_cast<float>(GlobalTable::Note("MagicBaseAttack_MagicDamageRate"));
    // Single precision and halves to even, as the server computes it.
    return SaturatingCast<int32_t>(
        std::nearbyint(static_cast<float>(GetAttackDamage_Magic(intelligence)) * percent * 0.01f));
}

int32_t CharacterStatInfoUI::GetAttackRate_Magic(int32_t intelligence) {
    return Derive(intelligence, &Int::AttackRate_Magic, {eOption_AttackRate_Magic});
}

// Reads the same column as GetAttackRate_Magic and differs just in the option added.
int32_t CharacterStatInfoUI::GetAttackRate_MagicSkill(int32_t intelligence) {
    return Derive(intelligence, &Int::AttackRate_Magic, {eOption_AttackRate_MagicSkill});
}

int32_t CharacterStatInfoUI::GetCriticalRate_Magic(int32_t intelligence) {
    return Derive(intelligence, &Int::CriticalRate_Magic, {eOption_CriticalRate_Magic});
}

int32_t CharacterStatInfoUI::GetHealRatePlus(int32_t intelligence) {
    return Derive(intelligence, &Int::HealRatePlus, {eOption_HealRatePlus});
}

int32_t CharacterStatInfoUI::GetMpCostReduce(int32_t wiz) {
    return Derive(wiz, &Wiz::MpCostReduce, {eOption_MpCostReduce});
}

int32_t CharacterStatInfoUI::GetStatMp(int32_t wiz) { return Derive(wiz, &Wiz::BonusMp, {eOption_MaxMp}); }

int32_t CharacterStatInfoUI::GetMpRecoveryTick(int32_t wiz) {
    return Derive(wiz, &Wiz::MpRecoveryTick, {eOption_MpRecoveryTick});
}

int32_t CharacterStatInfoUI::GetMagicRegist(int32_t wiz) {
    return Derive(wiz, &Wiz::MagicRegist, {eOption_MagicRegist});
}

// The columns have to stand in the order of _tableID. A result of 0 can mean a missing level row,
// which is why the panels check for the row before they show this.
int32_t CharacterStatInfoUI::GetMaxHp(int32_t con) {
    return AddToClassValue({&LevelTableData::Knight_MaxHp, &LevelTableData::Elf_MaxHp, &LevelTableData::Sorcerer_MaxHp},
                           GetStatHp(con));
}

int32_t CharacterStatInfoUI::GetMaxMp(int32_t wiz) {
    return AddToClassValue({&LevelTableData::Knight_MaxMp, &LevelTableData::Elf_MaxMp, &LevelTableData::Sorcerer_MaxMp},
                           GetStatMp(wiz));
}

// Uses the player's stored constitution with its option bonus, so points still pending in the stat
// panel don't count here.
int32_t CharacterStatInfoUI::GetWeightTotal() {
    const int32_t con = MyCharacterInfo::Instance->_characterStatsInfo._con + GetOptionPoint(eOption_Con_Up);
    return Derive(con, &Con::WeightPoint, {eOption_Weight});
}

}  // namespace vosk
