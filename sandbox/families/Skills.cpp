// Skills, buffs and quick slots.

#include "sandbox/rules/Skills.h"

#include "combat/skills/SkillTable.h"
#include "sandbox/Sandbox.h"
#include "sandbox/families/Code.h"
#include "sandbox/families/Families.h"
#include "wire/SkillMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

void TellSkills(Session& session) {
    std::vector<SkillInfo> list;
    // Only the IDs are taken from the map; DescribeSkill builds each entry from the player, as it
    // does for the reply to a cast.
    for (const auto& [id, readyTime] : session.player->skills) list.push_back(DescribeSkill(*session.player, id));
    session.Reply(S2C_Skill_List_Send, list);
}

// The client takes the stats of this reply whatever its result.
void Cast(Session& session, int32_t skillTID, int64_t targetUID) {
    Player& player = *session.player;
    const SkillUse use = UseSkill(session.GetWorld(), player, skillTID, targetUID);
    // The stats and the skill are read after UseSkill has run, so the reply shows what the cast
    // left behind.
    session.Reply(S2C_Skill_Use_Send, Code(use.result), player.uid, targetUID, player.stats,
                  DescribeSkill(player, skillTID), false, use.isCritical);
}

// Besides answering its own request, this is how promotion and reset send the slots again after
// changing them.
void TellQuickSlots(Session& session) { session.Reply(S2C_QuickSlot_Info_Send, ListQuickSlots(*session.player)); }

void PromoteSkill(Session& session, int32_t skillTID, const std::vector<uint8_t>& choices) {
    World& world = session.GetWorld();
    const PromotionResult result = Promote(world, *session.player, skillTID, choices);
    // On a refusal -1 takes the place of the next skill, and the quick slots are not sent.
    if (result != PromotionResult::kSuccess) return session.Reply(S2C_Skill_Enchant_Send, Code(result), skillTID, -1);
    // The new skill is the NextSkillID of the promoted one. The lookup has no null case, so it
    // relies on Promote succeeding only for a skill that has a row.
    session.Reply(S2C_Skill_Enchant_Send, Code(result), skillTID, world.data.Get<SkillTableData>(skillTID).NextSkillID);
    // After the reply, from which the client learns the skill that the slots now hold.
    TellQuickSlots(session);
}

void TellBuffs(Session& session) { session.Reply(S2C_BuffList_Send, ListBuffs(*session.player)); }

void ChangeQuickSlot(Session& session, uint8_t index, uint8_t type, int64_t value) {
    // The change is stored without a reply. The braces fill the slot by position, so index, type
    // and value must keep this order.
    SetQuickSlot(*session.player, {index, type, value});
}

void ResetQuickSlots(Session& session) {
    // Cleared first, so that the list sent next shows the slots after the reset.
    ClearQuickSlots(*session.player);
    TellQuickSlots(session);
}

}  // namespace

VOSK_FAMILY(Skills) {
    VOSK_ROUTE(kGame, C2S_Skill_List, TellSkills);
    VOSK_ROUTE(kGame, C2S_Skill_Use, Cast);
    VOSK_ROUTE(kGame, C2S_Skill_Enchant, PromoteSkill);
    VOSK_ROUTE(kGame, C2S_BuffList, TellBuffs);
    VOSK_ROUTE(kGame, C2S_QuickSlot_Info, TellQuickSlots);
    VOSK_ROUTE(kGame, C2S_QuickSlot_InfoChange, ChangeQuickSlot);
    VOSK_ROUTE(kGame, C2S_QuickSlot_Reset, ResetQuickSlots);
}

}  // namespace vosk::sandbox
