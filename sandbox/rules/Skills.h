#pragma once

#include "sandbox/rules/World.h"
#include "wire/BuffInfo.h"
#include "wire/SkillInfo.h"

// Skills, buffs and quick slots.

namespace vosk::sandbox {

/// When a cool-down that starts now ends. A little early, since the client counts it too and requests travel unevenly.
double ReadyTime(int milliseconds);

void Learn(Player& player, int32_t skillTID);
/// Whether the player has learned this skill or another step of it.
bool KnowsAnyStep(const World& world, const Player& player, int32_t skillTID);
SkillInfo DescribeSkill(const Player& player, int32_t skillTID);

enum class SkillResult : int16_t {
    kSuccess,
    kNotEnoughHp,
    kNotEnoughMp,
    kNotLearned,
    kBadTarget,
    kCoolingDown,
    kNotNow,
    kOutOfRange,
    kTooHeavy = 11,
};
struct SkillUse {
    SkillResult result = SkillResult::kSuccess;
    bool isCritical = false;
};
SkillUse UseSkill(World& world, Player& player, int32_t skillTID, int64_t targetUID);

enum class PromotionResult : uint8_t { kSuccess, kFailed, kLocked, kNoMaterial, kLastStep, kNotEnoughGold, kInvalid };
/// `choices` has, for each material, the position of the template to spend among its substitutes.
PromotionResult Promote(World& world, Player& player, int32_t skillTID, const std::vector<uint8_t>& choices);

/// Takes the place of an active buff of the same type.
void AddBuff(World& world, Player& player, int32_t buffTID);
std::vector<BuffInfo> ListBuffs(const Player& player);
/// Ends the buffs whose time is up.
void StepBuffs(World& world, Player& player);

inline constexpr uint8_t kQuickSlotEmpty = 0, kQuickSlotItem = 1, kQuickSlotSkill = 3;
/// Ignores a slot or a type that does not exist.
void SetQuickSlot(Player& player, const QuickSlotInfo& slot);
void ClearQuickSlots(Player& player);
std::vector<QuickSlotInfo> ListQuickSlots(const Player& player);

}  // namespace vosk::sandbox
