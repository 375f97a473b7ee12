/*
 * Fills and opens the detail window of one monster from the table row that a MonsterSlotUI already
 * holds. SetInfo does the main work: it shows the window, writes the labels and has ShowDropItems
 * rebuild the drop list with the tap handler defined here. OnCreate has to bind that list before
 * the first SetInfo, and Hide empties it again.
 */
#include "maps/monsters/MonsterDetailInfo.h"

#include "engine/text/Format.h"
#include "items/slot/ItemSlotUI.h"
#include "maps/dungeon/DungeonUI.h"
#include "maps/monsters/MonsterDrops.h"
#include "maps/monsters/MonsterSlotUI.h"
#include "maps/worldmap/LocalMapUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "widgets/TableLayout.h"
#include "world/actor/NPCTable.h"

namespace vosk {
namespace {

// Indexed by the numeric value of WeakAttribute, so the order has to follow that enumeration: 2
// gives Attribute_Fire.
constexpr std::string_view kAttributeKeys[] = {"Attribute_None", "Attribute_Water", "Attribute_Fire", "Attribute_Earth",
                                               "Attribute_Wind"};

// Returns an empty key for a kind without a grade text, which SetInfo tests for before it writes
// the label.
std::string_view GradeKey(NPCSubTypeEnum subType) {
    switch (subType) {
        case eNPCSubType_EliteMonster:
            return "MonsterType_Elite";
        case eNPCSubType_FieldBossMonster:
            return "MonsterType_FieldBossMonster";
        case eNPCSubType_NormalMonster:
            return "MonsterType_Normal";
        default:
            return {};
    }
}

/// The compact item detail of whichever owner of the detail is shown.
void OnClick_DropItem(ItemSlotUI& slot) {
    LocalMapUI::OnClick_DropItem(slot);
    if (DungeonUI::Instance) DungeonUI::OnClick_DropItem(slot);
}

}  // namespace

void MonsterDetailInfo::Declare(ClassInfo& type) {
    VOSK_FIELDS(Sprite_MonsterIcon, Label_MonsterName, Label_MonsterLevel, Label_MonsterGrade, Label_MonsterInfoTitle,
                Label_MonsterInfo, SL_MonaterDropItem, Table_MonsterDropItem, ScrollView_MonsterDropItem,
                Res_ItemSlotUI);
    VOSK_METHODS(OnClick_Close);
}

void MonsterDetailInfo::OnCreate() {
    _monsterDropItemList.Bind(Res_ItemSlotUI, Table_MonsterDropItem->Object());
    SetActive(false);
}

void MonsterDetailInfo::OnStart() { SL_MonaterDropItem->SetText(GetText("Label_MonsterDropList")); }

void MonsterDetailInfo::Hide() {
    _monsterDropItemList.Clear();
    WindowUI::Hide();
}

void MonsterDetailInfo::SetInfo(const MonsterSlotUI& slot) {
    const NPCTableData* row = slot.TableData;
    // A slot whose id had no row opens nothing; the return comes before Show, so a detail that is
    // already open keeps its content.
    if (!row) return;
    WindowUI::Show();
    Sprite_MonsterIcon->SetSpriteName(row->Profile);
    Label_MonsterName->SetText(row->Name);
    Label_MonsterLevel->SetText(Format("{0}{1}", GetText("Lv."), row->Level));
    if (const std::string_view grade = GradeKey(row->NPCSubType); !grade.empty()) {
        Label_MonsterGrade->SetText(GetText(grade));
    }

    // A weak element outside the five leaves its line out of the values.
    std::vector<std::string> values{row->GroupName};
    const auto weak = static_cast<size_t>(row->WeakAttribute);
    // The cast to size_t turns a negative value into a huge one, so this single comparison covers
    // both ends of the range.
    if (weak < std::size(kAttributeKeys)) values.push_back(GetText(kAttributeKeys[weak]));
    values.push_back(GetText(row->IsCheckTarget ? "Monster_TargetCheck" : "Monster_NotTargetCheck"));
    Label_MonsterInfoTitle->SetText(fmt::format("{}\n{}\n{}", GetText("MonsterInfo_Group"),
                                                GetText("VulnerableAttribute"), GetText("MonsterInfo_AttackType")));
    Label_MonsterInfo->SetText(fmt::to_string(fmt::join(values, "\n")));

    // ShowDropItems takes a list of monsters; this local id serves as a list of one and only has
    // to live through the call.
    const int32_t id = row->ID;
    ShowDropItems(_monsterDropItemList, std::span(&id, 1), OnClick_DropItem);
    // The new slots are laid out first, so that the scroll position is reset over the finished
    // list.
    Table_MonsterDropItem->Reposition();
    ScrollView_MonsterDropItem->ResetPosition();
}

}  // namespace vosk
