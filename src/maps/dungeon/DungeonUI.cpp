/*
 * Runs the dungeon window: main tabs hold groups, groups hold dungeon rows, and the chosen row
 * fills the info panel, the drops and the monster list. Opening the window asks the server for the
 * time records, and the main panel appears only when the reply arrives. The reply opens the first
 * tab, which rebuilds the groups and picks the first dungeon. A click on a row travels up to the
 * window through its static `Instance`, and the window then updates the highlight on the rows.
 * Entering is checked here first, then confirmed in a popup, then decided by the server.
 */
#include "maps/dungeon/DungeonUI.h"

#include <algorithm>

#include "engine/text/Format.h"
#include "foundation/sdk/AttributionManager.h"
#include "foundation/util/ColorString.h"
#include "items/detail/ItemDetailSmall.h"
#include "items/slot/ItemSlotUI.h"
#include "maps/dungeon/DungeonTables.h"
#include "maps/dungeon/DungeonTimeTexts.h"
#include "maps/monsters/MonsterDetailInfo.h"
#include "maps/monsters/MonsterDrops.h"
#include "maps/monsters/MonsterSlotUI.h"
#include "maps/worldmap/TeleportInfoTable.h"
#include "maps/worldmap/WorldMapTable.h"
#include "maps/worldmap/ZoneCaptions.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "trade/goods/ShopUI.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Accordion.h"
#include "ui/shared/CostView.h"
#include "ui/shared/Messages.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/Atlas.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "widgets/TableLayout.h"
#include "widgets/Toggle.h"
#include "wire/WorldMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

/// The goods shop's tab of dungeon time.
constexpr int kShopMainTab = 2, kShopSubTab = 2500;

/// The atlas of the dungeons' pictures.
constexpr std::string_view kPictureAtlas = "Backdrop";

// The keys are the same ones that `OnClickEntrance` shows for its own checks, so a refusal reads
// alike whether it is found here or by the server.
constexpr ResultText kEntryRefusals[] = {
    {kDungeon_Teleport_Result_LowLevel, "kDungeon_Teleport_Result_LowLevel"},
    {kDungeon_Teleport_Result_OverLevel, "kDungeon_Teleport_Result_OverLevel"},
    {kDungeon_Teleport_Result_NotOpen, "kDungeon_Teleport_Result_NotOpen"},
    {kDungeon_Teleport_Result_TimeOver, "kDungeon_Teleport_Result_TimeOver"},
    {kDungeon_Teleport_Result_NotOpenTime, "kDungeon_Teleport_Result_NotOpenTime"},
    {kDungeon_Teleport_Result_NotEnoughCost, "kDungeon_Teleport_Result_NotEnoughCost"},
    {kDungeon_Teleport_Result_CantAction, "kDungeon_Teleport_Result_CantAction"},
};

// Without a character the level is 0, which falls below any positive lower bound.
int PlayerLevel() { return MyCharacterInfo::Instance ? MyCharacterInfo::Instance->_characterInfo._chrLevel : 0; }

// Null stands for a missing group, a missing window or a missing record alike; the callers show it
// as no time left.
const vosk::DungeonTimeInfo* TimeOf(const DungeonSubTabTableData* group) {
    return group && DungeonUI::Instance ? DungeonUI::Instance->FindTimeInfo(group->ID) : nullptr;
}

void ShowColoured(Label& label, Color color, std::string_view text) {
    label.SetColor(color);
    label.SetText(text);
}

}  // namespace

// One dungeon

void DungeonMiniSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_Name, Label_Entrance_Level, Obj_Select);
    VOSK_METHODS(OnClick_Slot);
}

int32_t DungeonMiniSlotUI::_subGroup() const { return _subTableData ? _subTableData->SubGroup : 0; }

// Resolves the linked rows once, so that the window can use them without further lookups. The path
// goes from the dungeon's `TeleportTID` to the entry point and from its `MapID` to the map; a
// broken link leaves null from there on, which users of these fields have to test. The slot keeps
// the addresses of the rows, so the rows must outlive it.
void DungeonMiniSlotUI::SetSlot(const DungeonTableData& data, const DungeonSubTabTableData& group) {
    _tableData = &data;
    _subTableData = &group;
    _resetTableData = DungeonTimeResetTable::GetProperty(group.ID);
    _teleportTableData = TeleportInfoTable::GetProperty(data.TeleportTID);
    _worldmapTableData = _teleportTableData ? WorldMapTable::GetProperty(_teleportTableData->MapID) : nullptr;
    UpdateSlot();
}

void DungeonMiniSlotUI::UpdateSlot() {
    if (!_tableData) return;
    // Each redraw starts unhighlighted; `SetInfo` turns the highlight on for the chosen row.
    OnSelect(false);
    const DungeonTableData& data = *_tableData;
    Label_Name->SetText(GetText("Dungeon_Info_DungeonNumber", _subGroup(), data.Index) +
                        GetText("Dungeon_Info_DungeonName", data.Name));

    // Without a lower bound, the upper one is not checked.
    const int level = PlayerLevel();
    // With bounds of 10 and 20, level 9 is too low, 10 and 20 are both allowed, and 21 is too
    // high. The result is kept because `OnClickEntrance` uses it to refuse entry.
    if (data.EnterLevelMin == -1) {
        _levelLimit = LevelLimit::None;
    } else if (level < data.EnterLevelMin) {
        _levelLimit = LevelLimit::Low;
    } else if (data.EnterLevelMax != -1 && level > data.EnterLevelMax) {
        _levelLimit = LevelLimit::High;
    } else {
        _levelLimit = LevelLimit::None;
    }
    Label_Entrance_Level->SetColor(_levelLimit == LevelLimit::None ? ColorString::PossibleColor
                                                                   : ColorString::RedColorA);
    // The wording depends on the bounds alone, and only the colour above depends on the player's
    // level.
    const bool hasMin = data.EnterLevelMin != -1, hasMax = data.EnterLevelMax != -1;
    if (!hasMin && !hasMax) {
        Label_Entrance_Level->SetText(GetText("Dungeon_Info_NoLvLimit"));
    } else if (!hasMin) {
        Label_Entrance_Level->SetText(GetText("Dungeon_Info_MaxLvLimit", data.EnterLevelMax));
    } else if (!hasMax) {
        Label_Entrance_Level->SetText(GetText("Dungeon_Info_MinLvLimit", data.EnterLevelMin));
    } else {
        Label_Entrance_Level->SetText(GetText("Dungeon_Info_LvLimit", data.EnterLevelMin, data.EnterLevelMax));
    }
}

// Changes the look of this row only. The window's current slot is set in `SetInfo`, which also
// clears the other rows.
void DungeonMiniSlotUI::OnSelect(bool select) {
    IsSelect = select;
    Obj_Select->SetActive(select);
}

void DungeonMiniSlotUI::OnClick_Slot() {
    if (DungeonUI::Instance) DungeonUI::Instance->SetInfo(this);
}

// One group

void DungeonSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_Title, Label_BasicTime, Label_LimitTime, Label_RechargeCount, _accordion, Res_DungeonMiniSlotUI);
}

// Opening or closing the accordion changes the height of this group, so the window has to lay out
// the groups again to keep those below in place.
void DungeonSlotUI::OnCreate() {
    _slotList.Bind(Res_DungeonMiniSlotUI, _accordion->Rows().Object());
    _accordion->onChange = [] {
        if (DungeonUI::Instance) DungeonUI::Instance->RelayOut();
    };
}

void DungeonSlotUI::SetSlot(const DungeonSubTabTableData& group, ScrollView* scrollView) {
    _tableData = &group;
    // Gives the drag components under this slot the window's list to scroll.
    for (DragScrollView* drag : Object().GetAllInChildren<DragScrollView>()) drag->SetTarget(scrollView);
    _dungeonList = DungeonTable::GetDataByGroupID(group.ID);
    // Dungeons with the same `Index` keep the order in which the table gave them.
    std::ranges::stable_sort(_dungeonList, std::less{}, &DungeonTableData::Index);
    _slotList.Clear();
    for (const DungeonTableData* dungeon : _dungeonList) _slotList.Add().SetSlot(*dungeon, group);
    // The rows have just drawn themselves in their own `SetSlot`, so only the group's labels are
    // left to fill.
    UpdateSlot(false);
    _accordion->Rows().Reposition();
    _accordion->Close();
}

// The group counts as enterable once its easiest dungeon is: lower bounds of 30, 10 and 20 give
// 10. A group without dungeons gives -1, which no player level is below.
int32_t DungeonSlotUI::EntryLevel() const {
    // As the rows come: a dungeon without a lower bound sets it back to none, and the next one sets it again.
    int32_t level = -1;
    for (const DungeonTableData* dungeon : _dungeonList) {
        if (level == -1 || dungeon->EnterLevelMin < level) level = dungeon->EnterLevelMin;
    }
    return level;
}

void DungeonSlotUI::UpdateSlot(bool updateRows) {
    if (!_tableData) return;
    Label_Title->SetText(_tableData->Name);
    const vosk::DungeonTimeInfo* time = TimeOf(_tableData);
    // Too low a level takes precedence over the time, so a player who cannot enter yet sees the
    // level notice even with time left.
    if (PlayerLevel() < EntryLevel()) {
        ShowColoured(*Label_LimitTime, ColorString::RedColorA, GetText("Dungeon_Info_LvLimitCantEnter"));
    } else if (time && time->_endTimeSeconds > 0) {
        ShowColoured(*Label_LimitTime, ColorString::White, DungeonTimeTexts::RemainingTime(time));
    } else {
        // Null asks for the "no time" text, which also covers a record whose time has run down to
        // zero.
        ShowColoured(*Label_LimitTime, ColorString::RedColorA, DungeonTimeTexts::RemainingTime(nullptr));
    }
    // A group without a rules row keeps the text its two labels had, and an unknown cycle does the
    // same for the basic time alone.
    if (const DungeonTimeResetTableData* rules = DungeonTimeResetTable::GetProperty(_tableData->ID)) {
        if (const auto basic = DungeonTimeTexts::BasicTime(*rules)) Label_BasicTime->SetText(*basic);
        Label_RechargeCount->SetText(DungeonTimeTexts::ChargesLeft(*rules, time));
    }
    if (updateRows) {
        for (const Ref<DungeonMiniSlotUI>& row : _slotList) row->UpdateSlot();
    }
}

void DungeonSlotUI::SetOpen(bool open) { _accordion->SetOpen(open); }

bool DungeonSlotUI::IsOpen() const { return _accordion->IsOpen(); }

// The window

void DungeonUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Toggle_MainTab, Obj_MainPanel, Obj_DropList, Obj_MonsterList, ScrollView_DungeonList,
                ScrollView_DropList, ScrollView_MonsterList, Table_DungeonList, Table_DropList, Table_MonsterList,
                Res_DungeonSlotUI, Res_ItemSlotUI, Res_MonsterSlotUI, Sprite_DungeonImg, Label_DungeonName,
                Label_DungeonLevel, Label_DungeonPvp, Label_DungeonTip, Label_TimeMain, Label_TimeRecharge,
                Label_Btn_EntranceCost, _monsterDetailInfo, _itemDetailSmall, SL_Title, SL_Tip, SL_DropItemTitle,
                SL_BtnMonsterList, SL_MonsterListTitle, SL_ShopLabel, SL_BtnEntranceLabel);
    VOSK_METHODS(OnChangeMainTab, OnClickMonsterList, OnClickCloseMonsterList, OnClickEntrance, OnClick_Shop,
                 OnClick_Close);
}

// The message handlers are registered once here and do not depend on the window being open.
// Replies can therefore arrive while it is hidden, which is why the code that handles them tests
// `IsActiveInHierarchy` before it draws or reports.
void DungeonUI::OnCreate() {
    Instance = *this;
    _mainTabs.Bind(Toggle_MainTab, [this](int tab) { ShowMainTab(tab); });
    _dungeonSlotList.Bind(Res_DungeonSlotUI, Table_DungeonList->Object());
    _dropItemList.Bind(Res_ItemSlotUI, Table_DropList->Object());
    _monsterSlotList.Bind(Res_MonsterSlotUI, Table_MonsterList->Object());
    VOSK_HANDLE(S2C_DungeonTimeInfoList);
    VOSK_HANDLE_WITH(S2C_Dungeon_Teleport, Recv_S2C_DungeonTime_Teleport);
    SetActive(false);
    _monsterDetailInfo->Hide();
    _itemDetailSmall->Hide();
}

void DungeonUI::OnStart() {
    SL_Title->SetTextKey("WorldMap_Dungeon");
    SL_Tip->SetTextKey("Dungeon_Guide_Precaution");
    SL_DropItemTitle->SetTextKey("Raid_GuildRaid_DropItem");
    SL_BtnMonsterList->SetTextKey("Btn_Dungeon_MonsterList");
    SL_MonsterListTitle->SetTextKey("Label_MonsterList");
    SL_ShopLabel->SetTextKey("Btn_Dungeon_Shop");
    SL_BtnEntranceLabel->SetTextKey("Btn_Dungeon_Entrance");
}

void DungeonUI::Show() {
    WindowUI::Show();
    // Done at the first opening only. The n-th toggle takes the name of the n-th table row, so
    // with three toggles and two rows the third is hidden.
    if (!isCreate) {
        const auto tabs = DungeonMainTabTable::TableList();
        for (size_t i = 0; i < Toggle_MainTab.size(); ++i) {
            const bool hasRow = i < tabs.size();
            Toggle_MainTab[i]->SetActive(hasRow);
            if (!hasRow) continue;
            for (Label* label : Toggle_MainTab[i]->Object().GetAllInChildren<Label>()) label->SetText(tabs[i].Name);
        }
        isCreate = true;
    }
    // Stays hidden until `RefleshList` runs on the reply, so that the times of an earlier visit
    // are not shown as current.
    Obj_MainPanel->SetActive(false);
    _monsterDetailInfo->Hide();
    _itemDetailSmall->Hide();
    if (TopInfoUI::Instance) TopInfoUI::Instance->HideExpInfo();
    Send_C2S_DungeonTimeInfoList();
}

// Brings back the experience display that `Show` took away; closing the window by another path
// would leave it hidden.
void DungeonUI::Hide() {
    WindowUI::Hide();
    if (TopInfoUI::Instance) TopInfoUI::Instance->ShowExpInfo();
}

void DungeonUI::Send_C2S_DungeonTimeInfoList() { Network::Request(PacketHelper::C2S_DungeonTimeInfoList_Send); }

void DungeonUI::Recv_S2C_DungeonTimeInfoList(const std::vector<vosk::DungeonTimeInfo>& records) {
    // The reply replaces the whole set: a group that it does not mention loses its record and then
    // counts as having no time.
    DungeonTimeInfo.clear();
    // One record per group: a second one for the same group is ignored.
    for (const vosk::DungeonTimeInfo& record : records) DungeonTimeInfo.emplace(record._tid, record);
    RefleshList();
}

// The pointer refers into the map and is good only until the next reply clears it, so callers look
// it up again instead of storing it.
const vosk::DungeonTimeInfo* DungeonUI::FindTimeInfo(int32_t groupID) const {
    const auto found = DungeonTimeInfo.find(groupID);
    return found != DungeonTimeInfo.end() ? &found->second : nullptr;
}

void DungeonUI::RefleshList() {
    // Records that arrive after the window was closed are kept, but nothing is drawn; the next
    // opening requests them anew.
    if (!IsActiveInHierarchy()) return;
    Obj_MainPanel->SetActive(true);
    // No tab counts as open until `ShowMainTab` sets the number again.
    MainTab = -1;
    _mainTabs.Open(0);
}

void DungeonUI::ShowMainTab(int tab) {
    MainTab = tab;
    _itemDetailSmall->Hide();
    _monsterDetailInfo->Hide();
    // Puts the drop list back in view before the new tab's first dungeon fills it.
    OnClickCloseMonsterList();
    RefreshDungeonList();
}

void DungeonUI::RefreshDungeonList() {
    _dungeonSlotList.Clear();
    const auto tabs = DungeonMainTabTable::TableList();
    // `std::ssize` is signed, so the -1 of "no tab" compares correctly. A tab without a row gives
    // an empty list.
    if (MainTab >= 0 && MainTab < std::ssize(tabs)) {
        for (const DungeonSubTabTableData* group : DungeonSubTabTable::GetDatasByMainGroup(tabs[MainTab].MainGroup)) {
            _dungeonSlotList.Add().SetSlot(*group, ScrollView_DungeonList);
        }
    }
    // The first dungeon is chosen through the same path as a click, so the highlight, the info
    // panel and the drops are all filled in one go.
    if (!_dungeonSlotList.empty()) {
        DungeonSlotUI& first = _dungeonSlotList[0];
        first.SetOpen(true);
        if (!first._slotList.empty()) first._slotList[0].OnClick_Slot();
    }
    // Comes after the first group is opened, because the positions depend on its open height.
    Table_DungeonList->Reposition();
    ScrollView_DungeonList->ResetPosition();
}

void DungeonUI::RelayOut() { Table_DungeonList->Reposition(); }

void DungeonUI::SetInfo(DungeonMiniSlotUI* slot) {
    // Only one row may be highlighted in the whole window, so the rows of every group are cleared
    // first, not just those of the slot's own group.
    for (const Ref<DungeonSlotUI>& group : _dungeonSlotList) {
        for (const Ref<DungeonMiniSlotUI>& row : group->_slotList) row->OnSelect(false);
    }
    if (!slot || !slot->_tableData) {
        _currentSlot = nullptr;
        return;
    }
    // Has to be set before `SetDropItemList`, which takes the monsters from the current slot and
    // not from an argument.
    _currentSlot = *slot;
    slot->OnSelect(true);
    SetDropItemList();

    const DungeonTableData& data = *slot->_tableData;
    Sprite_DungeonImg->SetSprite(Atlas::Find(kPictureAtlas), data.Image_Prefabs);
    Sprite_DungeonImg->Object().SetLocalPosition({data.Image_X, data.Image_Y, 0});
    Label_DungeonName->SetText(data.Name);
    Label_DungeonLevel->SetText(GetText("Dungeon_Guide_AdmitLvLimit", data.EnterLevelMin));
    if (slot->_worldmapTableData) {
        // A zone kind without a caption leaves the label as it was.
        const std::string_view zone = ZoneCaptionKey(slot->_worldmapTableData->ZoneType);
        if (!zone.empty()) Label_DungeonPvp->SetTextKey(zone);
    } else {
        // Without its map the dungeon has no zone, rather than the one chosen before.
        Label_DungeonPvp->SetText("");
    }
    // Without a rules row the tip and both time labels keep their former text.
    if (const DungeonTimeResetTableData* rules = slot->_resetTableData) {
        Label_DungeonTip->SetText(Format("{0}\n{1}\n{2}", DungeonTimeTexts::ResetRule(*rules),
                                         DungeonTimeTexts::LargestAllowance(*rules),
                                         GetText("Dungeon_Guide_ServerTimeSheer")));
        Label_TimeRecharge->SetText(DungeonTimeTexts::ResetAmount(*rules));
        Label_TimeMain->SetText(DungeonTimeTexts::RemainingTime(TimeOf(slot->_subTableData)));
    }
    Label_Btn_EntranceCost->Show(data.CostItem_ID, data.CostItem_Count);
    // An open monster list would still show the monsters of the dungeon chosen before, since it is
    // filled only when its button is clicked.
    OnClickCloseMonsterList();
}

void DungeonUI::SetDropItemList() {
    _itemDetailSmall->Hide();
    const TeleportInfoTableData* point = _currentSlot ? _currentSlot->_teleportTableData : nullptr;
    // Without its map the dungeon shows no drops either.
    const bool isPlaced = point && _currentSlot->_worldmapTableData;
    // No entry point or no map gives an empty list, which still goes through the display call
    // below instead of skipping it.
    const std::vector<int32_t> monsters = isPlaced ? point->GetMonsterList() : std::vector<int32_t>{};
    ShowDropItems(_dropItemList, monsters, &DungeonUI::OnClick_DropItem);
    Table_DropList->Reposition();
    ScrollView_DropList->ResetPosition();
}

// Static, so it has no window of its own and goes through `Instance`. Clicks are dropped while the
// window is closed.
void DungeonUI::OnClick_DropItem(ItemSlotUI& slot) {
    if (Instance && Instance->IsActiveInHierarchy()) Instance->OnClickDropItem(slot);
}

void DungeonUI::OnClickDropItem(ItemSlotUI& slot) {
    if (slot._item) _itemDetailSmall->Show(slot._item);
}

void DungeonUI::OnClickMonsterList() {
    // The monsters take the place of the drops.
    Obj_MonsterList->SetActive(true);
    Obj_DropList->SetActive(false);
    // The list is built at each opening from the current slot, so it follows the latest choice.
    SetMonsterList();
}

void DungeonUI::SetMonsterList() {
    _monsterDetailInfo->Hide();
    _itemDetailSmall->Hide();
    const TeleportInfoTableData* point = _currentSlot ? _currentSlot->_teleportTableData : nullptr;
    const bool isPlaced = point && _currentSlot->_worldmapTableData;
    const std::vector<int32_t> monsters = isPlaced ? point->GetMonsterList() : std::vector<int32_t>{};
    // Passes the kind `Dungeon` along, and the list's own scroll view for the rows to use.
    ShowMonsters(_monsterSlotList, monsters, MonsterSlotUI::Dungeon, ScrollView_MonsterList);
    Table_MonsterList->Reposition();
    ScrollView_MonsterList->ResetPosition();
}

void DungeonUI::OnClickMonsterInfo(MonsterSlotUI& slot) { _monsterDetailInfo->SetInfo(slot); }

// Also serves as the common reset to the drop view: changing tabs and choosing a dungeon both call
// it, whether or not the list is open.
void DungeonUI::OnClickCloseMonsterList() {
    _itemDetailSmall->Hide();
    _monsterDetailInfo->Hide();
    Obj_MonsterList->SetActive(false);
    Obj_DropList->SetActive(true);
}

// The first failed check decides the message, in the order open, time, cost, level: a closed
// dungeon with no time left reports that it is not open. Passing them all only leads to the
// payment popup, and the server still has the last word.
void DungeonUI::OnClickEntrance() {
    DungeonMiniSlotUI* slot = _currentSlot;
    if (!slot || !slot->_tableData) return;
    const DungeonTableData& data = *slot->_tableData;
    const vosk::DungeonTimeInfo* time = TimeOf(slot->_subTableData);
    if (!data.IsOpen) return Toast("kDungeon_Teleport_Result_NotOpen");
    if (!time || time->_endTimeSeconds <= 0) return Toast("kDungeon_Teleport_Result_TimeOver");
    // Owning exactly the cost is enough: 5 owned passes for a cost of 5, and 4 does not.
    if (CostView::OwnedAmount(data.CostItem_ID) < data.CostItem_Count) {
        return Toast("kDungeon_Teleport_Result_NotEnoughCost");
    }
    // This limit dates from the last time the row was drawn; the level is not read again here.
    if (slot->_levelLimit == DungeonMiniSlotUI::LevelLimit::High) return Toast("kDungeon_Teleport_Result_OverLevel");
    if (slot->_levelLimit == DungeonMiniSlotUI::LevelLimit::Low) return Toast("kDungeon_Teleport_Result_LowLevel");
    PopupMessageNormal::Instance->Show({.kind = PopupRequest::kPayment,
                                        .text = GetText("PopUp_Dungeon_EnterCheck", data.Name),
                                        .payment = {data.CostItem_ID, data.CostItem_Count},
                                        .confirm = [this] { Send_C2S_DungeonTime_Teleport(); }});
}

void DungeonUI::Send_C2S_DungeonTime_Teleport() {
    // Tested again because the selection may have gone while the popup was open. The request names
    // whichever dungeon is current at that moment.
    if (!_currentSlot || !_currentSlot->_tableData) return;
    Network::Request(PacketHelper::C2S_Dungeon_Teleport_Send, _currentSlot->_tableData->ID);
}

void DungeonUI::Recv_S2C_DungeonTime_Teleport(uint8_t result) {
    // A result that comes after the window was closed is ignored altogether, including the success
    // event below.
    if (!IsActiveInHierarchy()) return;
    if (result == kDungeon_Teleport_Result_Success) {
        if (AttributionManager::Instance) AttributionManager::Instance->Event_TimeDungeon();
        // Success closes the window, while a refusal leaves it open so that the player can choose
        // another dungeon.
        Hide();
        Toast("kDungeon_Teleport_Result_Success");
        return;
    }
    ToastResult(kEntryRefusals, result);
}

void DungeonUI::OnClick_Shop() {
    // Closes this window first, even if there is no shop to open after it.
    Hide();
    if (ShopUI::Instance) ShopUI::Instance->ShowContents(kShopMainTab, kShopSubTab);
}

}  // namespace vosk
