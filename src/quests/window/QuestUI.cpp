/*
 * Runs the quest window, where picking a main tab swaps the panel and, except for the
 * achievements, rebuilds the column of side tabs. When that column gets rows, one of them is
 * selected at the end of the frame, and its change handler requests the mission list and fills the
 * panel with the row's group. The main line's rows and dots come from the quest table and the
 * player's record in MyCharacterInfo. The goal texts at the end read the same record and use none
 * of the window's state.
 */
#include "quests/window/QuestUI.h"

#include "combat/settings/NearByTargetSettingUI.h"
#include "combat/sleep/SleepModeUI.h"
#include "foundation/tables/GlobalTable.h"
#include "foundation/tables/InGameMessageTable.h"
#include "items/data/ItemEquipSlotInfoTable.h"
#include "items/data/ItemTable.h"
#include "maps/character/CharacterInfoUI.h"
#include "maps/worldmap/TeleportInfoTable.h"
#include "quests/achievements/AchievementUI.h"
#include "quests/quest/QuestTable.h"
#include "quests/scenario/ScenarioTables.h"
#include "quests/window/QuestMainUI.h"
#include "quests/window/QuestSubUI.h"
#include "ui/hud/MainUI.h"
#include "ui/hud/MenuRedDots.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/TableLayout.h"
#include "widgets/Toggle.h"
#include "world/actor/NPCTable.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

/// The text of `key` formatted with the name of a row, or empty without that row.
template <class Row>
std::string WithName(std::string_view key, const Row* row) {
    return row ? InGameMessageTable::GetText(key, row->Name) : std::string();
}

// Indexed by period group - 1, and SetSubSlot checks the group against SubTypeCount alone, so
// raising that constant needs a caption added here.
const char* const kSubTabCaptions[] = {"Quest_SubTab_Daily", "Quest_SubTab_Weekly", "Quest_SubTab_Monthly"};

}  // namespace

void QuestUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Toggles_MainTab, SL_TItle, SL_MainQuestTab, SL_SubQuestTab, SL_AchivementTab, _questMainUI, _questSubUI,
                _questEventUI, _achievementUI, Sprite_RedDots, Obj_SideTab, Table_SideTab, Res_QuestLevelSideTabSlotUI);
    VOSK_METHODS(OnClick_Btn_Close, OnChange_MainTab);
}

// Sized by the last QuestUI_RedDot value, 3 + 1 = 4 dots, so a value added after it must be used
// here instead.
QuestUI::QuestUI() : _tabDots(kAchievement_RedDot + 1, MenuDotFeed(MenuRedDotType::kQuest)) {}

void QuestUI::OnCreate() {
    Instance = this;
    ReportMenuDots(MenuRedDotType::kQuest, _tabDots);
    SetActive(false);
    SL_TItle->SetText(GetText("Title_Quest"));
    for (const Ref<Label>& label : SL_MainQuestTab) label->SetText(GetText("Quest_MainTab_Main"));
    for (const Ref<Label>& label : SL_SubQuestTab) label->SetText(GetText("Quest_MainTab_Sub"));
    for (const Ref<Label>& label : SL_AchivementTab) label->SetText(GetText("Quest_MainTab_Achievement"));
    for (const Ref<Widget>& dot : Sprite_RedDots) dot->SetActive(false);
    // CreateSideTab makes one side tab for each entry, so a group is taken only at its first row:
    // rows of groups 2, 2, 1, 2 give the tabs 2, 1.
    for (const QuestTableData& row : QuestTable::TableList()) {
        if (std::ranges::find(groupList, row.GroupID) == groupList.end()) groupList.push_back(row.GroupID);
    }
    _questLevelSideTabList.Bind(Res_QuestLevelSideTabSlotUI, Table_SideTab->Object());
    // The toggle's index is cast straight to TabType, so the toggles must stand in the order Main,
    // Sub, Event, Achievement.
    _tabs.Bind(Toggles_MainTab, [this](int tab) { ShowTab(static_cast<TabType>(tab)); });
}

void QuestUI::Show() {
    WindowUI::Show();
    // ShowTab ignores the tab that is already selected. Without this reset, a window closed on the
    // main line would reopen without rebuilding its side tabs or following the current quest to
    // its group.
    _selectTab = None;
    _tabs.Open(Main);
    if (SleepModeUI::Instance && SleepModeUI::Instance->IsActive()) SleepModeUI::Instance->Hide();
    if (MainUI::Instance) {
        BeginFullScreen();
        if (NearByTargetSettingUI::Instance) NearByTargetSettingUI::Instance->OnClick_Close();
        if (CharacterInfoUI::Instance) CharacterInfoUI::Instance->Hide();
    }
}

void QuestUI::Hide() {
    // Hidden panels let go of what they listen to.
    _questMainUI->Hide();
    _questSubUI->Hide();
    WindowUI::Hide();
    if (MainUI::Instance) EndFullScreen();
}

QuestMainUI& QuestUI::MainPanel() const { return *_questMainUI; }

QuestLevelSideTabSlotUI* QuestUI::FindSideTab(TabType tab, int32_t groupID) const {
    return _questLevelSideTabList.Find(
        [&](const QuestLevelSideTabSlotUI& row) { return row.TabType() == tab && row.GroupID() == groupID; });
}

void QuestUI::ShowTab(TabType tab) {
    if (tab == _selectTab) return;
    _selectTab = tab;
    // All four panels are hidden before one is shown, so this switch need not know which tab was
    // open before.
    _questMainUI->Hide();
    _questSubUI->Hide();
    _questEventUI->Hide();
    _achievementUI->Hide();
    Obj_SideTab->SetActive(true);
    switch (tab) {
        case Main:
            _questMainUI->Show();
            CreateSideTab(tab);
            break;
        case Sub:
            _questSubUI->Show();
            CreateSideTab(tab);
            break;
        case Event:
            // No rows are made for this tab, so the call just empties the column and nothing gets
            // selected.
            CreateSideTab(tab);
            break;
        case Achievement:
            _achievementUI->Show();
            Obj_SideTab->SetActive(false);
            break;
        default:
            break;
    }
}

void QuestUI::CreateSideTab(TabType tab) {
    // A pending selection holds a bare pointer to a row of the old column, so it has to be stopped
    // before that column is cleared.
    StopRoutine("SelectSideTab");
    _questLevelSideTabList.Clear();
    QuestLevelSideTabSlotUI* chosen = nullptr;
    if (tab == Sub) {
        for (int group = 1; group <= SubTypeCount; ++group) {
            QuestLevelSideTabSlotUI& row = _questLevelSideTabList.Add();
            row.SetSubSlot(group);
            if (!chosen) chosen = &row;
        }
    } else if (tab == Main) {
        const int32_t current = MyCharacterInfo::Instance->_questInfo.questID;
        for (const int32_t group : groupList) {
            QuestLevelSideTabSlotUI& row = _questLevelSideTabList.Add();
            row.SetMainSlot(group);
            const bool holdsCurrent =
                std::ranges::any_of(row.QuestRows(), [&](const QuestTableData* quest) { return quest->ID == current; });
            // The first group that holds the current quest wins. When none does, as with a quest
            // ID that has no table row, the first group is taken below.
            if (holdsCurrent && !chosen) chosen = &row;
        }
        if (!chosen && !_questLevelSideTabList.empty()) chosen = &_questLevelSideTabList[0];
    }
    Table_SideTab->Reposition();
    // Selecting waits until the column is complete, since it runs the row's change handler, which
    // fills the panel.
    if (chosen) StartRoutine(SelectSideTabLater(chosen), "SelectSideTab");
    // Comes after the rows are made, because SetSubSlot leaves a mission tab's dot as it is.
    MyCharacterInfo::Instance->MissionUIRedDotUpdate();
}

Routine QuestUI::SelectSideTabLater(QuestLevelSideTabSlotUI* row) {
    co_await EndOfFrame();
    row->Select();
}

void QuestUI::ShowRedDot(QuestUI_RedDot dot) {
    // The bound is the number of dot sprites, not the enum: a dot without a sprite is dropped here
    // and does not reach the HUD's dot either.
    if (dot < 0 || dot >= std::ssize(Sprite_RedDots)) return;
    Sprite_RedDots[dot]->SetActive(true);
    _tabDots.Show(dot);
}

void QuestUI::HideRedDot(QuestUI_RedDot dot) {
    if (dot < 0 || dot >= std::ssize(Sprite_RedDots)) return;
    Sprite_RedDots[dot]->SetActive(false);
    _tabDots.Hide(dot);
}

bool QuestUI::IsRedDotShown(QuestUI_RedDot dot) const { return _tabDots.IsLit(dot); }

void QuestLevelSideTabSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Toggle_Tab, Label_Name, Label_Select_Name, Obj_RedDot);
    VOSK_METHODS(OnChangeTab);
}

void QuestLevelSideTabSlotUI::SetCaption(const std::string& caption) {
    Label_Name->SetText(caption);
    Label_Select_Name->SetText(caption);
}

void QuestLevelSideTabSlotUI::SetMainSlot(int32_t groupID) {
    _tabType = QuestUI::Main;
    _groupID = groupID;
    SetCaption(
        Format("{0} {1}", GlobalTable::StringNote(Format("QuestMainSideTabGroup{0}", groupID)), GetText("SL_Level")));
    // CreateSideTab searches these rows for the current quest, and OnChangeTab hands them to the
    // main panel, so they must be set before the tab is selected.
    _questTableDatas = QuestTable::GetDataListByGroupID(groupID);
    const QuestInfo& current = MyCharacterInfo::Instance->_questInfo;
    const bool holdsCurrent = std::ranges::any_of(
        _questTableDatas, [&](const QuestTableData* quest) { return quest->ID == current.questID; });
    // The dot marks a quest that waits for the player. If the group holds quests 11 and 12 and the
    // current one is 12, it lights while 12 is in AcceptWait or Complete and is dark in its other
    // states.
    RedDotActive(holdsCurrent &&
                 (current.questState == kQuestState_AcceptWait || current.questState == kQuestState_Complete));
}

void QuestLevelSideTabSlotUI::SetSubSlot(int32_t groupID) {
    _tabType = QuestUI::Sub;
    _groupID = groupID;
    _questTableDatas.clear();
    // Group 1 takes caption 0, the daily one, and group 3 takes caption 2. A group outside 1 to 3
    // keeps the caption it had.
    if (groupID >= 1 && groupID <= QuestUI::SubTypeCount) SetCaption(GetText(kSubTabCaptions[groupID - 1]));
}

void QuestLevelSideTabSlotUI::RedDotActive(bool isActive) { Obj_RedDot->SetActive(isActive); }

bool QuestLevelSideTabSlotUI::IsRedDotShown() const { return Obj_RedDot->IsActive(); }

void QuestLevelSideTabSlotUI::Select() {
    Toggle_Tab->ResetSilently();
    Toggle_Tab->SetValue(true);
    if (Toggle::Current()) OnChangeTab();
}

void QuestLevelSideTabSlotUI::OnChangeTab() {
    // A tab that is off must do nothing here, or it would fill the shared panel with its own
    // group.
    if (!Toggle_Tab->Value()) return;
    // Requested for main line tabs as well as mission tabs. The panel is filled right after, from
    // the data at hand, without waiting for an answer.
    MyCharacterInfo::Instance->Send_C2S_Mission_List();
    if (_tabType == QuestUI::Sub) {
        QuestSubUI::Instance->CreateSlot(_groupID);
    } else if (_tabType == QuestUI::Main) {
        QuestUI::Instance->MainPanel().CreateSlot(_questTableDatas);
    }
}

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
            // Starts at the full count, which stands for a quest that is not the current one or
            // whose reward was taken. With an ActionCount of 5 and a progress of 2, the current
            // quest shows 2 and 5, and after the reward 5 and 5.
            int32_t count = row->ActionCount;
            // The count of the record of the row's own line: a scenario row is one of the scenario table's.
            const MyCharacterInfo* me = MyCharacterInfo::Instance;
            // Compares addresses, not just IDs, so an ID found in both tables still picks the
            // right record. The caller must therefore pass the table's own row: a copy of a
            // scenario row would count as main line.
            const bool isScenario = ScenarioQuestTable::GetProperty(row->ID) == row;
            const QuestInfo* record = !me ? nullptr : isScenario ? &me->_scenarioQuestInfo : &me->_questInfo;
            if (record && record->questID == row->ID && record->questState != kQuestState_GotReward) {
                count = record->progressCount;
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
    // A quest ID without a table row gives a null row, which GetQuestGoalText turns into an empty
    // text.
    return me ? GetQuestGoalText(QuestTable::GetProperty(me->_questInfo.questID)) : std::string();
}

std::string QuestUI::GetCurrentScenarioProgressInfoString() const {
    const MyCharacterInfo* me = MyCharacterInfo::Instance;
    // The row comes from the scenario table itself, which is what makes GetQuestGoalText read the
    // scenario record's progress.
    return me ? GetQuestGoalText(ScenarioQuestTable::GetProperty(me->_scenarioQuestInfo.questID)) : std::string();
}

}  // namespace vosk
