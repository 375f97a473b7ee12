/*
 * Keeps one entry for each skill row that the character's class lets through, and follows the
 * server's skill messages. The first list message builds the entries; list, learn and use messages
 * then look them up by table ID and change them in place, so whoever shares an entry sees the
 * change. The lock on waiting for a use is released by the reply when the use is refused, and by
 * the notify message when the caster is the player's own character. The reply also starts the
 * cool-downs, global or individual.
 */
#include "combat/skills/SkillInven.h"

#include "combat/skills/ClientSkillInfo.h"
#include "combat/skills/SkillResults.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/hud/MainUI.h"
#include "ui/shared/Messages.h"
#include "wire/SkillMessages.h"
#include "world/actor/Character.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

constexpr ResultText kUseRefusals[] = {
    {kSkill_Use_Result_NotEnoughHp, "kSkill_Use_Result_NotEnoughHp"},
    {kSkill_Use_Result_NotEnoughMp, "kSkill_Use_Result_NotEnoughMp"},
    {kSkill_Use_Result_DontLearnSkill, "kSkill_Use_Result_DontLearnSkill"},
    {kSkill_Use_Result_TargetError, "kSkill_Use_Result_TargetError"},
    {kSkill_Use_Result_WaitDelay, "kSkill_Use_Result_WaitDelay"},
    {kSkill_Use_Result_DontUseState, "kSkill_Use_Result_DontUseState"},
    {kSkill_Use_Result_AttackRangeOver, "kSkill_Use_Result_AttackRangeOver"},
    {kSkill_Use_Result_NotEnoughArrow, "kSkill_Use_Result_NotEnoughArrow"},
    {kSkill_Use_Result_NotEquipBow, "kSkill_Use_Result_NotEquipBow"},
    {kSkill_Use_Result_DontHaveCostItem, "kSkill_Use_Result_DontHaveCostItem"},
    {kSkill_Use_Result_DontUseWeight, "kSkill_Use_Result_DontUseWeight"},
    {kSkill_Use_Result_Fail, "kSkill_Use_Result_Fail"},
    {kSkill_Use_Result_CanUse_RandomTeleportZone, "kSkill_Use_Result_CanUse_RandomTeleportZone"},
};

bool IsOwn(int64_t characterUID) { return characterUID == MyCharacterInfo::Instance->GetCharacterUID(); }

/// Class 0 is every class; -1 marks a step that every list holds, hidden.
bool BelongsToClass(const SkillTableData& row, int32_t classID) {
    // One match is enough: for class 3, both {2, 3} and {0} pass, while {1, 2} does not.
    return std::ranges::any_of(row.UseableClass, [&](int32_t id) { return id == classID || id == 0 || id == -1; });
}

}  // namespace

void SkillInven::Declare(ClassInfo&) {}

void SkillInven::OnStart() {
    VOSK_HANDLE(S2C_Skill_List);
    VOSK_HANDLE(S2C_Skill_Learn);
    VOSK_HANDLE(S2C_Skill_Use);
    VOSK_HANDLE(S2C_Skill_Use_Notify);
}

void SkillInven::OnUpdate() {
    for (const std::shared_ptr<ClientSkillInfo>& skill : _skillList) skill->Update();
}

std::shared_ptr<ClientSkillInfo> SkillInven::GetSkill(int32_t skillTID) const {
    const auto found = std::ranges::find(_skillList, skillTID, [](const auto& skill) { return skill->_tableData->ID; });
    return found != _skillList.end() ? *found : nullptr;
}

std::shared_ptr<ClientSkillInfo> SkillInven::GetLearnSkill(int32_t skillTID) const {
    const auto found = std::ranges::find_if(
        _skillList, [&](const auto& skill) { return skill->_tableData->ID == skillTID && skill->IsLearn; });
    return found != _skillList.end() ? *found : nullptr;
}

void SkillInven::Send_C2S_Skill_List() { Network::Send(PacketHelper::C2S_Skill_List_Send); }

void SkillInven::AllClearNew() {
    for (const std::shared_ptr<ClientSkillInfo>& skill : _skillList) skill->ClearNew();
}

// Appends without emptying the list, so `Clear` has to come before a second build; otherwise each
// ID would be there twice and `GetSkill` would find only the older entry. The character's class
// must be known by then.
void SkillInven::BuildList() {
    const int32_t classID = MyCharacterInfo::Instance->_characterInfo._tableID;
    for (const SkillTableData& row : SkillTable::TableList()) {
        if (BelongsToClass(row, classID)) _skillList.push_back(std::make_shared<ClientSkillInfo>(row));
    }
}

void SkillInven::Recv_S2C_Skill_List(std::vector<SkillInfo> skills) {
    if (!IsFirstReceiveSkillList) {
        IsFirstReceiveSkillList = true;
        BuildList();
    }
    // Skills that the message leaves out keep their state.
    for (const SkillInfo& info : skills) {
        if (const auto skill = GetSkill(info._tableID)) {
            skill->SetSkillInfo(info, true);
        } else {
            Debug::Log("Not found skill in SkillList : {}", info._tableID);
        }
    }
}

void SkillInven::Recv_S2C_Skill_Learn(SkillInfo info) {
    const auto skill = GetSkill(info._tableID);
    // A skill outside the class's list is dropped, with no red dot.
    if (!skill) return;
    skill->SetNew();
    if (MainUI::Instance) MainUI::Instance->ShowRedDot(MenuRedDotType::kSkill);
    skill->SetSkillInfo(info, true);
}

void SkillInven::Recv_S2C_Skill_Use(int16_t result, int64_t characterUID, int64_t targetUID, CharacterStatsInfo stats,
                                    SkillInfo info, bool, bool) {
    MyCharacterInfo::Instance->_characterStatsInfo = stats;
    if (result != 0) {
        if (WorldManager::Instance) WorldManager::Instance->SetIsRecvWaitSkillUse(false);
        // Without a world or a known target the refusal is still shown.
        const Character* target =
            WorldManager::Instance ? WorldManager::Instance->GetCharacterByUID(targetUID) : nullptr;
        // The server refuses a target that it has already killed; the death shows that well enough.
        if (result != kSkill_Use_Result_TargetError || !target || !target->IsDeadWaiting())
            ToastResult(kUseRefusals, result);
        // A plain failure goes on to the cool-downs just as a success does; any other refusal ends
        // here and starts none.
        if (result != kSkill_Use_Result_Fail) return;
    }
    if (!IsOwn(characterUID)) return;
    if (const auto skill = GetLearnSkill(info._tableID)) StartCoolTimes(*skill);
    MyCharacterInfo::Instance->UpdateCharacterStatsInfoUI();
}

void SkillInven::Recv_S2C_Skill_Use_Notify(int64_t characterUID, int64_t targetUID, int32_t skillTID, bool isMiss,
                                           bool isCritical) {
    WorldManager* world = WorldManager::Instance;
    if (!world) return;
    if (world->_playerCharacter && world->_playerCharacter->GetUID() == characterUID) {
        world->SetIsRecvWaitSkillUse(false);
    }
    world->UseSkill(characterUID, skillTID, targetUID, isMiss, isCritical);
}

void SkillInven::StartCoolTimes(ClientSkillInfo& used) {
    if (used.IsIndiCoolTime()) {
        // Only the skill itself runs its own length; the global length and the lock stay.
        for (const std::shared_ptr<ClientSkillInfo>& skill : _skillList) {
            // A skill without a length of its own never keeps the individual flag.
            if (!skill->IsIndiCoolTime()) {
                skill->IsUseIndiDelayNow = false;
            } else if (skill->IsUseIndiDelayNow) {
                // Already running its own length, which this use must not restart.
                continue;
            } else if (skill.get() == &used) {
                // Set before the update below, which therefore runs with the flag up.
                skill->IsUseIndiDelayNow = true;
            }
            skill->UpdateSkillCooltime();
        }
        return;
    }
    // `UseDelay` is in milliseconds: 1500 gives a length of 1.5, and a use at 100 locks sending
    // until 101.5. Both values are in place before the skills are updated.
    _coolTimeLength = static_cast<float>(used._tableData->UseDelay) / 1000;
    SetCooltime(Time::RealNow() + _coolTimeLength);
    for (const std::shared_ptr<ClientSkillInfo>& skill : _skillList) {
        // Skills on their own length are passed over, so a global cool-down cannot replace a
        // longer individual one.
        if (!skill->IsUseIndiDelayNow) skill->UpdateSkillCooltime();
    }
}

}  // namespace vosk
