/*
 * Uses what a slot holds: an item is equipped, unequipped or consumed, and a skill is cast. For a
 * skill, UseSlotItem checks cooldown and cost, then CastSkill calls Send_C2S_Skill_Use, which
 * picks the aim, checks the range and sends. A manual cast that is out of range is left with the
 * pending-skill holder as a callback to CheckTargetDistance, which finds a path to the target and
 * casts once it is near enough. That holder is shared by the slots, and handing it an empty
 * function cancels what was pending.
 */
#include "combat/skills/ClientSkillInfo.h"
#include "combat/skills/SkillInven.h"
#include "items/inventory/ItemInven.h"
#include "items/inventory/ItemUse.h"
#include "items/slot/ItemSlotUI.h"
#include "network/Network.h"
#include "platform/RunState.h"
#include "ui/shared/Messages.h"
#include "widgets/Button.h"
#include "wire/ItemMessages.h"
#include "world/actor/Character.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

/// Whom a skill would be cast on.
struct Aim {
    // -1 means nobody, and it is sent as it stands for skill kinds that need no target.
    int64_t uid = -1;
    /// Whose size counts for the range; with none, the range is not checked.
    const Character* measured = nullptr;
    // A text key; when it is set, the text is toasted and nothing is sent.
    const char* refusal = nullptr;
};

Character* CurrentTarget() { return WorldManager::Instance ? WorldManager::Instance->TargetCharacter() : nullptr; }

// Large characters can be hit from further away. With a range of 5 and a size of 3 the reach is 7,
// and a distance of exactly 7 is still in range. The distance itself comes from the world manager,
// which callers must have checked for null.
bool IsOutOfRange(const SkillTableData& skill, const Character& character) {
    const float reach = skill.GetAttackRage() + static_cast<float>(character.GetCharacterSize() - 1);
    return reach < static_cast<float>(WorldManager::Instance->GetTargetDistance());
}

// A uid the world no longer knows becomes a refusal, not a cast at nobody.
Aim AimAt(int64_t uid) {
    const Character* character = WorldManager::Instance->GetCharacterByUID(uid);
    return {uid, character, character ? nullptr : "InvalidTarget"};
}

// Reads _characterMoveInfo without a check, so the caller must rule out null first. A player
// without a guild has -1, which must not match other characters without one.
bool IsGuildMate(const Character& target) {
    const int64_t guildUID = MyCharacterInfo::Instance->_characterInfo._guildUID;
    return !target.IsMonster() && guildUID != -1 && target._characterMoveInfo->guildUID == guildUID;
}

// Turns the skill's target kind and the current target, which may be null, into a uid, a character
// to measure or a refusal. Kinds without a case of their own send the target's uid, or -1, and
// skip the range check.
Aim TakeAim(const SkillTableData& skill, const Character* target) {
    const int64_t self = MyCharacterInfo::Instance->GetCharacterUID();
    const int64_t uid = target ? target->GetUID() : -1;
    switch (skill.SkillTarget) {
        case kSkillTarget_Target:
        case kSkillTarget_PC:
        case kSkillTarget_NPC:
            if (!target) return {.refusal = "SelectTarget"};
            if (skill.SkillTarget == kSkillTarget_PC && !target->IsPlayer()) return {.refusal = "InvalidTarget"};
            if (skill.SkillTarget == kSkillTarget_NPC && !target->IsMonster()) return {.refusal = "InvalidTarget"};
            return {uid, target};
        case kSkillTarget_PC_Caster:
            return target && !target->IsMonster() ? Aim{uid, target} : Aim{};
        case kSkillTarget_Caster_Party: {
            // With nobody targeted the caster is the aim, and no range is checked.
            if (!target) return {self};
            const bool isFriend = !target->IsMonster() && ItemSlotUI::IsPartyMember(uid);
            // An active skill falls back to the caster when the target is a monster or outside the
            // party; otherwise the target is kept.
            return AimAt(skill.SkillType == kSkillType_Active && !isFriend ? self : uid);
        }
        case kSkillTarget_Guild_Caster:
            if (!target || !target->_characterMoveInfo) return {uid};
            // Only a buff falls back to the caster here, when the target is no guild mate.
            return AimAt(skill.SkillType == kSkillType_Buff && !IsGuildMate(*target) ? self : uid);
        default:
            return {uid};
    }
}

// Having exactly the cost is enough. When both run short, the missing HP is what gets reported.
const char* CostRefusal(const SkillTableData& skill) {
    const CharacterStatsInfo& stats = MyCharacterInfo::Instance->_characterStatsInfo;
    if (stats._hp < skill.CostHp) return "kSkill_Use_Result_NotEnoughHp";
    return stats._mp < skill.CostMp ? "kSkill_Use_Result_NotEnoughMp" : nullptr;
}

void TakeAttackDistance(const SkillTableData& skill) {
    const bool isAroundCaster = skill.SkillTarget == kSkillTarget_Caster;
    const OptionInfo* range = skill.GetOptionInfo(isAroundCaster ? eOption_AttackDamageRange : eOption_AttackRange);
    // Reset first, so a skill without the range option leaves -1 and not the distance of the skill
    // cast before it.
    MyCharacterInfo::Instance->SetAttackDistance(-1);
    if (range) MyCharacterInfo::Instance->SetAttackDistance(range->OptionValue);
}

RunState<ItemSlotUI::PendingSkillHolder> g_pendingSkillHolder;

// Until a holder has been set, the action is simply dropped.
void SetPendingSkill(std::function<void()> action) {
    if (*g_pendingSkillHolder) (*g_pendingSkillHolder)(std::move(action));
}

}  // namespace

void ItemSlotUI::SetPendingSkillHolder(PendingSkillHolder hold) { *g_pendingSkillHolder = hold; }

void ItemSlotUI::UseSlotItem(bool isAuto) {
    if (const ItemPtr item = _item; item && item->_itemInfo) {
        // Disabled before the request goes out, so a second tap cannot send it twice. OfferAction
        // is one way it becomes enabled again.
        itemButton->SetEnabled(false);
        const ItemTypeEnum type = item->TableData() ? item->TableData()->ItemType : kItemTypeNone;
        if (type == kEquipItem) {
            Network::Send(item->IsEquipped() ? PacketHelper::C2S_Item_UnEquip_Send : PacketHelper::C2S_Item_Equip_Send,
                          item->UID());
        } else if (type == kUseItem && UseConsumable(item, isAuto) == ItemUseOutcome::kUsed) {
            CreateClickEffect();
        }
        return;
    }

    const auto world = WorldManager::Instance;
    // An automatic cast gives way while the player is moving by touch; a manual one goes on and
    // ends that movement below.
    if (!_skill || !world || (isAuto && world->IsTouchMove()) || _skill->GetCoolTimeAmount() != 0) return;
    if (const char* refusal = CostRefusal(*_skill->_tableData)) {
        Toast(refusal);
        return;
    }
    world->SetIsTouchMove(false);
    // The earlier pending skill is dropped before the cast, because CastSkill may set a new one.
    SetPendingSkill({});
    CastSkill(isAuto);
}

// Only a manual cast reaches the pending-skill holder: a refusal clears it, and being out of range
// stores a retry. An automatic cast that fails leaves it alone.
void ItemSlotUI::CastSkill(bool isAuto) {
    const SkillUseResult result = Send_C2S_Skill_Use();
    if (result == kSkillSent) {
        TakeAttackDistance(*_skill->_tableData);
    } else if (!isAuto && result == kSkillRefused) {
        SetPendingSkill({});
    } else if (!isAuto) {
        // This runs later, when the slot may be gone; the callback then cancels itself.
        SetPendingSkill([slot = Ref<ItemSlotUI>(this)] { slot ? slot->CheckTargetDistance() : SetPendingSkill({}); });
    }
}

ItemSlotUI::SkillUseResult ItemSlotUI::Send_C2S_Skill_Use() {
    if (!_skill || !_skill->IsUse() || _skill->GetCoolTimeAmount() != 0 || !WorldManager::Instance)
        return kSkillRefused;
    const SkillTableData& skill = *_skill->_tableData;
    // The cost item is checked before the aim, so its absence is reported ahead of a missing or
    // wrong target.
    const Aim aim = ItemInven::Instance->IsHaveCostItem(skill) ? TakeAim(skill, CurrentTarget())
                                                               : Aim{.refusal = "kSkill_Use_Result_DontHaveCostItem"};
    if (aim.refusal) {
        Toast(aim.refusal);
        return kSkillRefused;
    }
    if (aim.measured && IsOutOfRange(skill, *aim.measured)) {
        Toast("kSkill_Use_Result_AttackRangeOver");
        return kSkillOutOfRange;
    }
    WorldManager::Instance->Send_C2S_Skill_Use(skill.ID, aim.uid);
    return kSkillSent;
}

void ItemSlotUI::CheckTargetDistance() {
    if (!_skill || !WorldManager::Instance) {
        SetPendingSkill({});
        return;
    }
    const Character* target = CurrentTarget();
    // Still too far, so the path is sought again and the skill stays pending. Without a target the
    // code goes on, and Send_C2S_Skill_Use decides whether the skill needs one.
    if (target && IsOutOfRange(*_skill->_tableData, *target)) {
        WorldManager::Instance->FindPath();
        return;
    }
    WorldManager::Instance->ClearMovePath();
    // A refusal that stayed pending would be toasted again each frame.
    if (Send_C2S_Skill_Use() != kSkillSent) SetPendingSkill({});
}

// Asks the same cost question as UseSlotItem, but without a toast.
bool ItemSlotUI::IsUseableSkill() const {
    return _skill && !SkillInven::Instance->IsCooltime() && !CostRefusal(*_skill->_tableData);
}

}  // namespace vosk
