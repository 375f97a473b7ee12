#include "quests/window/QuestUI.h"

#include "foundation/tables/InGameMessageTable.h"
#include "items/data/ItemEquipSlotInfoTable.h"
#include "items/data/ItemTable.h"
#include "maps/worldmap/TeleportInfoTable.h"
#include "quests/quest/QuestTable.h"
#include "quests/scenario/ScenarioTables.h"
#include "world/actor/NPCTable.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

/// The text of `key` formatted with the name of a row, or empty without that row.
template <class Row>
std::string WithName(std::string_view key, const Row* row) {
    return row ? InGameMessageTable::GetText(key, row->Name) : std::string();
}

}  // namespace

std::string QuestUI::GetQuestGoalText(const QuestTableData* row) {
    if (!row) return {};
    switch (row->ClearType) {
        case kMissionClearType_MonsterKill:
        case kMissionClearType_MonsterKill_Type:
            return WithName("Quest_Panel_MonsterKill", NPCTable::GetProperty(row->NpcTID));
        case kMissionClearType_EnchantWeapon:
            return InGameMessageTable::GetText("Msg_kQuestCompleteType_WeaponEnchant");
        case kMissionClearType_EnchantArmor:
            return InGameMessageTable::GetText("Msg_kQuestCompleteType_ArmorEnchant");
        case kMissionClearType_ItemUse: {
            const ItemTableData* item = ItemTable::GetProperty(row->ItemTID);
            if (!item) return {};
            int32_t count = row->ActionCount;
            const MyCharacterInfo* me = MyCharacterInfo::Instance;
            if (me && me->_questInfo.questID == row->ID && me->_questInfo.questState != kQuestState_GotReward) {
                count = me->_questInfo.progressCount;
            }
            return InGameMessageTable::GetText("Msg_kQuestCompleteType_ItemUse", item->Name, count, row->ActionCount);
        }
        case kMissionClearType_NPCTalk:
            return WithName("Msg_kQuestCompleteType_NPCTalk", NPCTable::GetProperty(row->NpcTID));
        case kMissionClearType_ItemEquip:
            return WithName("Msg_kQuestCompleteType_ItemEquip",
                            ItemEquipSlotInfoTable::GetPropertyFromSlotType(row->EquipItemSlotType));
        case kMissionClearType_Teleport:
            return WithName("Msg_kQuestCompleteType_Teleport", TeleportInfoTable::GetProperty(row->TeleportInfoTID));
        case kMissionClearType_Progress:
            return row->Name;
        case kMissionClearType_Quest_ItemPickUp:
            return row->Info;
        default:
            return {};
    }
}

std::string QuestUI::GetCurrentQuestProgressInfoString() const {
    const MyCharacterInfo* me = MyCharacterInfo::Instance;
    return me ? GetQuestGoalText(QuestTable::GetProperty(me->_questInfo.questID)) : std::string();
}

std::string QuestUI::GetCurrentScenarioProgressInfoString() const {
    const MyCharacterInfo* me = MyCharacterInfo::Instance;
    return me ? GetQuestGoalText(ScenarioQuestTable::GetProperty(me->_scenarioQuestInfo.questID)) : std::string();
}

}  // namespace vosk
