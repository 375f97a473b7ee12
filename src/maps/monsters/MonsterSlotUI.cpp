/*
 * Shows one monster of a list and passes its tap on to the window that owns the list. SetSlot
 * stores the table row and the kind of owner. OnClockSlot uses that kind to choose between
 * DungeonUI and LocalMapUI and hands over the whole slot, since the detail window reads the
 * monster from TableData.
 */
#include "maps/monsters/MonsterSlotUI.h"

#include "engine/text/Format.h"
#include "maps/dungeon/DungeonUI.h"
#include "maps/worldmap/LocalMapUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Atlas.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "widgets/Toggle.h"
#include "world/actor/NPCTable.h"

namespace vosk {

void MonsterSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Sprite_MonsterIcon, Label_MonsterName, Label_MonsterType, Label_Level, Toggle_Slot);
    VOSK_METHODS(OnClockSlot);
}

void MonsterSlotUI::SetSlot(int32_t npcTID, Type slotType, ScrollView* scrollView) {
    TableData = NPCTable::GetProperty(npcTID);
    _slotType = slotType;
    if (const NPCTableData* row = TableData) {
        Sprite_MonsterIcon->SetSpriteName(row->Profile);
        Label_MonsterName->SetText(row->Name);
        Label_Level->SetText(Format("Lv.{0}", row->Level));
        // Switches the label on again, since an earlier SetSlot on the same slot may have hidden
        // it.
        const auto tag = [&](Color color, std::string_view key) {
            Label_MonsterType->SetActive(true);
            Label_MonsterType->SetColor(color);
            Label_MonsterType->SetText(GetText(key));
        };
        // The first match wins: a field boss with IsCheckTarget set gets the boss tag, not the
        // target one.
        if (row->NPCSubType == eNPCSubType_EliteMonster) {
            tag(EliteColor, "Setting_Scan_Filter_Monster_Set3");
        } else if (row->NPCSubType == eNPCSubType_FieldBossMonster) {
            tag(BossColor, "Setting_Scan_Filter_Monster_Set2");
        } else if (row->IsCheckTarget) {
            tag(CheckTargetColor, "Monster_TargetCheck");
        } else {
            Label_MonsterType->SetActive(false);
        }
    }
    // Also done when no row was found, so the slot gets its drag target in either case.
    for (DragScrollView* drag : Object().GetAllInChildren<DragScrollView>()) drag->SetTarget(scrollView);
}

void MonsterSlotUI::OnClockSlot() {
    if (_slotType == Dungeon) {
        if (DungeonUI::Instance) DungeonUI::Instance->OnClickMonsterInfo(*this);
    } else if (LocalMapUI::Instance) {
        LocalMapUI::Instance->OnClickMonsterInfo(*this);
    }
}

}  // namespace vosk
