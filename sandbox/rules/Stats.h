#pragma once

#include "items/data/ItemTable.h"
#include "sandbox/rules/World.h"

// What follows from a player's stats, gear and buffs, by the formulas that the character window shows.

namespace vosk::sandbox {

/// The value of a row's option; 0 when it has none.
int OptionOf(const OptionRow& row, OptionTypeEnum type);
/// The sum over worn items and active buffs.
int Option(const World& world, const Player& player, OptionTypeEnum type);

const ItemTableData* Weapon(const World& world, const Player& player);
bool Wields(const World& world, const Player& player, ItemSubTypeEnum subType);

struct Offence {
    int damage = 0;
    /// Both in percent.
    int accuracy = 0;
    int critical = 0;
};
/// From strength, dexterity or intelligence, as the weapon asks.
Offence OffenceOf(const World& world, const Player& player);
int ArmorClass(const World& world, const Player& player);

int MaxHp(const World& world, const Player& player);
int MaxMp(const World& world, const Player& player);
int HpRecovery(const World& world, const Player& player);
int MpRecovery(const World& world, const Player& player);
int HealAmount(const World& world, const Player& player, int base);
int MpCost(const World& world, const Player& player, int base);

int StepMilliseconds(const World& world, const Player& player);
int SwingMilliseconds(const World& world, const Player& player);

/// The weight of `bag`, in percent of what the player can carry.
int64_t WeightRate(const World& world, const Player& player, const ItemBag& bag);
bool IsTooHeavyToFight(const World& world, const Player& player);

}  // namespace vosk::sandbox
