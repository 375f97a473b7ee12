/*
 * Works out a player's fighting, recovery, speed and weight numbers afresh at each call, so
 * nothing here has to be updated when gear, buffs or stats change. Option adds up one bonus over
 * worn items and active buffs, and Sheet binds a world and a player so that the formulas can read
 * those sums and the stat table rows. Most results are a table row's value plus the options that
 * raise it. The functions only read the world and the player.
 */
#include "sandbox/rules/Stats.h"

#include "combat/buffs/BuffTable.h"
#include "world/player/CharacterInfoEnum.h"
#include "world/player/CharacterTable.h"
#include "world/player/LevelTable.h"
#include "world/player/StatTables.h"

namespace vosk::sandbox {
namespace {

// Swing time when Weapon finds none, before the attack speed bonus is applied.
constexpr int kUnarmedSwingMilliseconds = 900;

/// One player's numbers.
struct Sheet {
    // Held by reference, so a Sheet must not outlive the world and player it was made from. Each
    // function here builds its own and drops it on return.
    const World& world;
    const Player& player;

    // Not cached: each use walks the bag and the buffs again.
    int operator[](OptionTypeEnum type) const { return Option(world, player, type); }

    // The bonus moves the lookup to another row instead of being added to the row's values:
    // strength 18 with a bonus of 2 reads row 20.
    template <class Row>
    const Row& At(int base, OptionTypeEnum bonus) const {
        const Row* row = world.data.Find<Row>(base + (*this)[bonus]);
        // A sum without a row of its own gets the last row, so stats beyond the table stay at its
        // top. The table must not be empty.
        return row ? *row : world.data.Rows<Row>().back();
    }

    const auto& Str() const { return At<StatStrTableData>(player.stats._str, eOption_Str_Up); }
    const auto& Dex() const { return At<StatDexTableData>(player.stats._dex, eOption_Dex_Up); }
    const auto& Con() const { return At<StatConTableData>(player.stats._con, eOption_Con_Up); }
    const auto& Int() const { return At<StatIntTableData>(player.stats._int, eOption_Int_Up); }
    const auto& Wiz() const { return At<StatWizTableData>(player.stats._wiz, eOption_Wiz_Up); }

    /// The maximum HP and MP of the class at its level.
    std::pair<int, int> Base() const {
        const auto& level = world.data.Get<LevelTableData>(player.info._chrLevel);
        if (player.info._tableID == eCharacterID_Knight) return {level.Knight_MaxHp, level.Knight_MaxMp};
        if (player.info._tableID == eCharacterID_Elf) return {level.Elf_MaxHp, level.Elf_MaxMp};
        // Any class other than knight and elf takes the sorcerer's columns.
        return {level.Sorcerer_MaxHp, level.Sorcerer_MaxMp};
    }
};

// A rate shortens the time by division: 900 ms at +50 percent is 90000 / 150 = 600 ms, and at -50
// percent 1800 ms. The divisor stays at 10 or more, so slowing stops at ten times the base and
// never divides by zero.
int Hastened(int milliseconds, int percent) { return milliseconds * 100 / std::max(100 + percent, 10); }

}  // namespace

int OptionOf(const OptionRow& row, OptionTypeEnum type) {
    const OptionInfo* option = row.GetOptionInfo(type);
    return option ? option->OptionValue : 0;
}

int Option(const World& world, const Player& player, OptionTypeEnum type) {
    int sum = 0;
    for (const ItemInfo& item : player.bag.items) {
        // Items that are carried but not worn add nothing.
        if (IsWorn(item)) sum += OptionOf(world.data.Get<ItemTableData>(item._tableID), type);
    }
    for (const auto& [id, endTime] : player.buffs) sum += OptionOf(world.data.Get<BuffTableData>(id), type);
    return sum;
}

// Null both for empty hands and for a worn item without a table row, so callers must test it.
const ItemTableData* Weapon(const World& world, const Player& player) {
    const ItemInfo* item = player.bag.FindWorn(kEquipSlot_Weapon);
    return item ? world.data.Find<ItemTableData>(item->_tableID) : nullptr;
}

bool Wields(const World& world, const Player& player, ItemSubTypeEnum subType) {
    const ItemTableData* weapon = Weapon(world, player);
    return weapon && weapon->ItemSubType == subType;
}

Offence OffenceOf(const World& world, const Player& player) {
    const Sheet sheet{world, player};
    // The larger of the two sums counts, whatever the target's size: 12 small and 15 big give 15.
    const int weapon = std::max(sheet[eOption_AttackPoint_Small], sheet[eOption_AttackPoint_Big]);
    if (Wields(world, player, kWeapon_Bow)) {
        const auto& row = sheet.Dex();
        return {weapon + row.AttackDamage_Range + sheet[eOption_AddDamage_Range] + sheet[eOption_AttackDamage_Range],
                row.AttackRate_Range + sheet[eOption_AttackRate_Range],
                row.CriticalRate_Range + sheet[eOption_CriticalRate_Range]};
    }
    if (Wields(world, player, kWeapon_Wand)) {
        const auto& row = sheet.Int();
        return {weapon + row.AttackDamage_Magic + sheet[eOption_AddDamage_Magic] + sheet[eOption_AttackDamage_Magic],
                row.AttackRate_Magic + sheet[eOption_AttackRate_Magic],
                row.CriticalRate_Magic + sheet[eOption_CriticalRate_Magic]};
    }
    // Everything that is neither bow nor wand lands here, bare hands included.
    const auto& row = sheet.Str();
    return {weapon + row.AttackDamage_Melee + sheet[eOption_AddDamage_Melee] + sheet[eOption_AttackDamage_Melee],
            row.AttackRate_Melee + sheet[eOption_AttackRate_Melee],
            row.CriticalRate_Melee + sheet[eOption_CriticalRate_Melee]};
}

int ArmorClass(const World& world, const Player& player) {
    const Sheet sheet{world, player};
    return sheet.Con().ArmorClass + sheet[eOption_Armor] + sheet[eOption_EnchantArmor];
}

int MaxHp(const World& world, const Player& player) {
    const Sheet sheet{world, player};
    return sheet.Base().first + sheet.Con().BonusHp + sheet[eOption_MaxHp];
}

int MaxMp(const World& world, const Player& player) {
    const Sheet sheet{world, player};
    return sheet.Base().second + sheet.Wiz().BonusMp + sheet[eOption_MaxMp];
}

int HpRecovery(const World& world, const Player& player) {
    const Sheet sheet{world, player};
    return sheet.Con().HpRecoveryTick + sheet[eOption_HpRecoveryTick];
}

int MpRecovery(const World& world, const Player& player) {
    const Sheet sheet{world, player};
    return sheet.Wiz().MpRecoveryTick + sheet[eOption_MpRecoveryTick];
}

int HealAmount(const World& world, const Player& player, int base) {
    const Sheet sheet{world, player};
    // The percentages are added together before they apply: a base of 50 with 10 from the row and
    // 20 from options heals 50 * 130 / 100 = 65.
    return base * (100 + sheet.Int().HealRatePlus + sheet[eOption_HealRatePlus]) / 100;
}

int MpCost(const World& world, const Player& player, int base) {
    const Sheet sheet{world, player};
    // The reduction is capped at 100 percent, so the cost does not fall below zero. It is also
    // rounded down: 25 percent off 30 takes 7 and leaves 23.
    return base - base * std::min(sheet.Wiz().MpCostReduce + sheet[eOption_MpCostReduce], 100) / 100;
}

int StepMilliseconds(const World& world, const Player& player) {
    return Hastened(eMoveSpeed, Option(world, player, eOption_MoveSpeedRate));
}

int SwingMilliseconds(const World& world, const Player& player) {
    const ItemTableData* weapon = Weapon(world, player);
    return Hastened(weapon ? weapon->AttackSpeed : kUnarmedSwingMilliseconds,
                    Option(world, player, eOption_AttackSpeedRate));
}

// The bag is a parameter so that a purchase can be weighed before it is made, while the capacity
// still comes from the player's present gear and buffs.
int64_t WeightRate(const World& world, const Player& player, const ItemBag& bag) {
    const Sheet sheet{world, player};
    int64_t weight = 0;
    for (const ItemInfo& item : bag.items) {
        weight += world.data.Get<ItemTableData>(item._tableID).Weight * item._itemCount;
    }
    // Load 450 with capacity 600 gives 75. The floor of 1 keeps a capacity of zero or less from
    // dividing by zero or turning the rate negative.
    return weight * 100 / std::max(sheet.Con().WeightPoint + sheet[eOption_Weight], 1);
}

bool IsTooHeavyToFight(const World& world, const Player& player) {
    // Reaching the limit is already too heavy.
    return WeightRate(world, player, player.bag) >= world.data.Note("WeightPenalty_Action");
}

}  // namespace vosk::sandbox
