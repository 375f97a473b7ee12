/*
 * Handles using, learning and promoting skills, the buffs they leave and the quick slots.
 * `player.skills` maps each learned skill to the time when it is ready again, with 0 meaning ready
 * at once, and `player.buffs` maps each buff to its end. `UseSkill` runs all checks, then takes
 * the cost, and only then applies blow, splash, heal and buff. `StepBuffs` has to be called
 * regularly, as buffs do not end by themselves.
 */
#include "sandbox/rules/Skills.h"

#include "combat/buffs/BuffTable.h"
#include "combat/skills/SkillPromotionTable.h"
#include "combat/skills/SkillTable.h"
#include "platform/Clock.h"
#include "sandbox/rules/Character.h"
#include "sandbox/rules/Combat.h"
#include "sandbox/rules/Inventory.h"
#include "sandbox/rules/Stats.h"
#include "wire/SkillMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

constexpr double kCoolDownSlack = 0.2;
// Later than any clock reading, so `StepBuffs` never removes such a buff.
constexpr double kEndless = std::numeric_limits<double>::infinity();

int32_t SecondsUntil(double time) {
    // Endless is answered first, since infinity cannot be converted to an integer. The rest is
    // rounded up, so 0.1 seconds left shows as 1, and a time already past shows as 0.
    return time == kEndless ? -1 : static_cast<int32_t>(std::ceil(std::max(time - Clock::Now(), 0.0)));
}

bool IsAttack(const SkillTableData& skill) {
    return skill.SkillType == kSkillType_Attack || skill.SkillType == kSkillType_ProjectileAttack;
}

// An attack centred on the caster needs no target: it deals no direct blow and works through
// `Splash` alone.
bool NeedsTarget(const SkillTableData& skill) { return IsAttack(skill) && skill.SkillTarget != kSkillTarget_Caster; }

SkillResult CheckSkill(const World& world, const Player& player, const SkillTableData& skill, Actor* target) {
    if (!player.CanAct()) return SkillResult::kNotNow;
    // The skill must already be learned, because `at` throws for a missing id; `UseSkill` makes
    // sure of that first. Both the shared delay and the skill's own must have passed.
    if (Clock::Now() < std::max(player.nextSkillTime, player.skills.at(skill.ID))) return SkillResult::kCoolingDown;
    // The cost may not take the last of the health: 50 hp cannot pay 50, but 51 can. Mana, by
    // contrast, may drop to exactly 0.
    if (player.stats._hp <= skill.CostHp) return SkillResult::kNotEnoughHp;
    if (player.stats._mp < MpCost(world, player, skill.CostMp)) return SkillResult::kNotEnoughMp;
    if (IsAttack(skill) && IsTooHeavyToFight(world, player)) return SkillResult::kTooHeavy;
    if (!NeedsTarget(skill)) return SkillResult::kSuccess;
    if (!target || !MayAttack(player, *target)) return SkillResult::kBadTarget;
    if (!IsInReach(player, *target, OptionOf(skill, eOption_AttackRange))) return SkillResult::kOutOfRange;
    return SkillResult::kSuccess;
}

void PayFor(const World& world, Player& player, const SkillTableData& skill) {
    player.stats._hp -= skill.CostHp;
    player.stats._mp -= MpCost(world, player, skill.CostMp);
    player.nextSkillTime = ReadyTime(skill.UseDelay);
    player.skills[skill.ID] = ReadyTime(skill.UseDelay_Indi);
    // Takes the later time, so a short animation never brings forward a swing that is already due
    // later.
    player.nextSwingTime = std::max(player.nextSwingTime, Clock::Now() + skill.SkillAniTime / 1000.0);
    ++player.totals.skillsUsed;
}

/// Hits the monsters around `center`; other players are never caught in it.
void Splash(World& world, Player& player, const SkillTableData& skill, const Actor& center) {
    const int range = OptionOf(skill, eOption_AttackDamageRange);
    if (range == 0) return;
    for (Npc& npc : world.npcs) {
        // The centre is left out because `UseSkill` has already dealt it the direct blow. When the
        // player is the centre, no monster is left out by this test.
        if (&npc == &center || npc.map != center.map || Distance(npc.cell, center.cell) > range) continue;
        if (!MayAttack(player, npc)) continue;
        Hurt(world, npc, RollBlow(world, player, npc, OptionOf(skill, eOption_MagicDamage_Rate)).damage, &player);
    }
}

PromotionResult PayForPromotion(Player& player, const SkillPromotionTableData& row,
                                const std::vector<uint8_t>& choices) {
    std::map<int32_t, int64_t> costs;
    for (size_t i = 0; i < row.SkillPromotionMaterialList.size(); ++i) {
        const SkillPromotionMaterialItem& material = row.SkillPromotionMaterialList[i];
        if (i >= choices.size() || choices[i] >= material.ItemTableID.size()) return PromotionResult::kInvalid;
        // Adds up equal items across materials: if two ask for 3 and 2 of the same item, 5 are
        // required. Checked one by one, a stack of 3 would satisfy both.
        costs[material.ItemTableID[choices[i]]] += material.ItemTableCount;
    }
    for (const auto& [tid, count] : costs) {
        const ItemInfo* stack = player.bag.FindTemplate(tid);
        // The full count must lie in the one stack that was found.
        if (!stack || stack->_itemCount < count) return PromotionResult::kNoMaterial;
        if (stack->_isLock) return PromotionResult::kLocked;
    }
    // Gold goes first because this payment can still fail, and at that point no material has been
    // taken.
    if (!Pay(player, kGoldTID, row.Percell_Cost)) return PromotionResult::kNotEnoughGold;
    for (const auto& [tid, count] : costs) std::ignore = Pay(player, tid, count);
    return PromotionResult::kSuccess;
}

/// Returns whether there was any.
template <class Predicate>
bool RemoveBuffs(Player& player, Predicate isOver) {
    return 0 < std::erase_if(player.buffs, [&](const auto& buff) {
               if (!isOver(buff.first, buff.second)) return false;
               player.Send(S2C_RemoveBuff_Send, buff.first);
               return true;
           });
}

}  // namespace

// Turns a delay into a clock time, less the slack: 1,000 ms is ready after 0.8 seconds, so a
// request that arrives slightly early is still accepted.
double ReadyTime(int milliseconds) { return Clock::Now() + milliseconds / 1000.0 - kCoolDownSlack; }

void Learn(Player& player, int32_t skillTID) {
    player.skills[skillTID] = 0;
    player.Send(S2C_Skill_Learn_Send, DescribeSkill(player, skillTID));
}

// Compares groups rather than ids, because `Promote` erases the old id and a search for it would
// miss a skill that has moved on.
bool KnowsAnyStep(const World& world, const Player& player, int32_t skillTID) {
    const auto* skill = world.data.Find<SkillTableData>(skillTID);
    return skill && std::ranges::any_of(player.skills, [&](const auto& known) {
               return world.data.Get<SkillTableData>(known.first).GroupID == skill->GroupID;
           });
}

SkillInfo DescribeSkill(const Player& player, int32_t skillTID) {
    const auto found = player.skills.find(skillTID);
    return {skillTID, found != player.skills.end() ? SecondsUntil(found->second) : 0};
}

SkillUse UseSkill(World& world, Player& player, int32_t skillTID, int64_t targetUID) {
    if (!player.skills.contains(skillTID)) return {SkillResult::kNotLearned};
    const auto& skill = world.data.Get<SkillTableData>(skillTID);
    // A skill that needs no target takes the player as its target, so `target` can be dereferenced
    // once `CheckSkill` has succeeded.
    Actor* target = NeedsTarget(skill) ? world.FindNear(player, targetUID) : &player;
    if (const SkillResult result = CheckSkill(world, player, skill, target); result != SkillResult::kSuccess) {
        return {result};
    }

    PayFor(world, player, skill);
    const Blow blow =
        NeedsTarget(skill) ? RollBlow(world, player, *target, OptionOf(skill, eOption_MagicDamage_Rate)) : Blow();
    // Told before the damage is dealt, so clients hear of the skill ahead of its effects.
    world.Tell(player.uid, S2C_Skill_Use_Notify_Send, player.uid, target->uid, skillTID, false, blow.isCritical);
    if (NeedsTarget(skill)) Hurt(world, *target, blow.damage, &player);
    if (IsAttack(skill)) Splash(world, player, skill, *target);
    if (const int hp = OptionOf(skill, eOption_HpHeal)) SetHp(player, player.stats._hp + HealAmount(world, player, hp));
    if (const int buff = OptionOf(skill, eOption_Buff)) AddBuff(world, player, buff);
    return {SkillResult::kSuccess, blow.isCritical};
}

PromotionResult Promote(World& world, Player& player, int32_t skillTID, const std::vector<uint8_t>& choices) {
    if (!player.skills.contains(skillTID)) return PromotionResult::kInvalid;
    const auto rows = world.data.Rows<SkillPromotionTableData>();
    const auto row = std::ranges::find(rows, skillTID, &SkillPromotionTableData::SkillTID);
    if (row == rows.end()) return PromotionResult::kLastStep;
    if (const auto paid = PayForPromotion(player, *row, choices); paid != PromotionResult::kSuccess) return paid;

    // The rate counts in thousandths: with 250, rolls below 250 succeed. On failure the skill and
    // its level stay, the cost is gone and only the row's refunds come back.
    if (world.random.Range(0, 1000) >= row->PromotionRate) {
        for (const SkillPromotionRefundItem& refund : row->SkillPromotionRefundItemList) {
            Give(world, player, refund.RefundItemID.front(), refund.RefundItemCount);
        }
        return PromotionResult::kFailed;
    }
    player.skills.erase(skillTID);
    // The new step starts ready; the old one's remaining delay is not carried over.
    player.skills[row->NextSkillID] = 0;
    for (QuickSlotInfo& slot : player.quickSlots) {
        // Slots that held the old step follow to the new one; otherwise they would name a skill
        // the player no longer knows.
        if (slot._slotType == kQuickSlotSkill && slot._slotValue == skillTID) slot._slotValue = row->NextSkillID;
    }
    return PromotionResult::kSuccess;
}

void AddBuff(World& world, Player& player, int32_t buffTID) {
    const auto& buff = world.data.Get<BuffTableData>(buffTID);
    RemoveBuffs(player, [&](int32_t id, double) {
        // Buffs of the same type replace each other. The same buff is kept out of the removal and
        // simply has its end time set anew, without a removal message.
        return id != buffTID && world.data.Get<BuffTableData>(id).BuffType == buff.BuffType;
    });
    player.buffs[buffTID] = buff.DurationTime < 0 ? kEndless : Clock::Now() + buff.DurationTime;
    world.Tell(player.uid, S2C_AddBuff_Send, player.uid, {buffTID, buff.DurationTime});
    // Comes after the map has changed, so the refresh works with the new set of buffs.
    Refresh(world, player);
}

std::vector<BuffInfo> ListBuffs(const Player& player) {
    std::vector<BuffInfo> list;
    for (const auto& [id, endTime] : player.buffs) list.push_back({id, SecondsUntil(endTime)});
    return list;
}

void StepBuffs(World& world, Player& player) {
    // Refreshes only when a buff has really ended, which spares the work on most steps.
    if (RemoveBuffs(player, [](int32_t, double endTime) { return Clock::Now() >= endTime; })) Refresh(world, player);
}

void SetQuickSlot(Player& player, const QuickSlotInfo& slot) {
    // An index beyond the slots or an unknown type is dropped silently; such an index would
    // otherwise write outside the array.
    if (slot._slotIdx >= player.quickSlots.size() || slot._slotType > kQuickSlotSkill) return;
    player.quickSlots[slot._slotIdx] = slot;
}

void ClearQuickSlots(Player& player) {
    // Each slot carries its own index, so an empty one still tells the client where it belongs.
    for (uint8_t i = 0; i < player.quickSlots.size(); ++i) player.quickSlots[i] = {i, kQuickSlotEmpty, 0};
}

std::vector<QuickSlotInfo> ListQuickSlots(const Player& player) {
    return {player.quickSlots.begin(), player.quickSlots.end()};
}

}  // namespace vosk::sandbox
