/*
 * Runs the ranking window: a level tab with one list for all classes and one per class, and a tab
 * for the honour ranking. Choosing a tab or a list only sends a request; the rows are drawn when
 * the reply arrives. Level lists are cached with an index per list, so the server can answer that
 * nothing changed, while the honour list is drawn from each reply and not kept. OnCreate must bind
 * the row lists and the tabs before Show uses them.
 */
#include "social/ranking/RankingUI.h"

#include "combat/settings/NearByTargetSettingUI.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/hud/MainUI.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/TableLayout.h"
#include "widgets/Toggle.h"
#include "wire/SocialMessages.h"
#include "world/player/CharacterTable.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {

void RankingUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Toggle_TabType, Tab_RankType, Obj_TabType, Label_RankType, Obj_PanelA, Obj_SideTab, Obj_PanelB,
                Btn_LastRank, Label_Period, Obj_BuffTooltip, SL_EmptyRanking, SL_FamousEmpty, Label_BuffName,
                Label_BuffDiscription, ScrollView_Level, ScrollView_Famous, Table_Level, Table_Famous, Res_RankSlot,
                RankSlotUI_LevelMySlot, Res_FamousSlot, RankSlotUI_FamousMySlot);
    VOSK_METHODS(OnClick_Btn_Close, OnChange_TabType, OnChange_RankTypeTab, OnClick_CloseBuffTooltip);
}

void RankingUI::OnCreate() {
    _slotList.Bind(Res_RankSlot, Table_Level->Object());
    _slotFameList.Bind(Res_FamousSlot, Table_Famous->Object());
    // The outer tabs switch panels through ShowTab, and the inner ones choose a level list through
    // RequestList.
    _tabs.Bind(Toggle_TabType, [this](int tab) { ShowTab(tab); });
    _listTabs.Bind(Tab_RankType, [this](int listType) { RequestList(listType); });
    SetActive(false);
}

void RankingUI::OnStart() {
    VOSK_HANDLE(S2C_Rank_List);
    // The class lists are named after the classes.
    for (size_t i = 1; i < Label_RankType.size(); ++i) {
        if (const CharacterTableData* row = CharacterTable::GetProperty(static_cast<int32_t>(i))) {
            Label_RankType[i]->SetText(row->Name);
        }
    }
}

void RankingUI::Show() {
    WindowUI::Show();
    MyCharacterInfo::Instance->Send_Honor_Info();
    _slotList.Clear();
    // The window opens on the level tab, whichever tab was showing when it was closed.
    _tabs.Open(static_cast<int>(TabType::LEVEL));
    if (MainUI::Instance) {
        // Entered only with a main UI, the same condition under which Hide leaves it, so the two
        // calls stay paired.
        BeginFullScreen();
        if (NearByTargetSettingUI::Instance) NearByTargetSettingUI::Instance->OnClick_Close();
    }
    OnClick_CloseBuffTooltip();
}

void RankingUI::Hide() {
    OnClick_CloseBuffTooltip();
    WindowUI::Hide();
    if (MainUI::Instance) EndFullScreen();
}

// Obj_TabType is indexed by tab number, so just the object of the chosen tab stays active.
void RankingUI::ShowTab(int tab) {
    for (size_t i = 0; i < Obj_TabType.size(); ++i) Obj_TabType[i]->SetActive(static_cast<int>(i) == tab);
    Btn_LastRank->SetActive(false);
    Label_Period->SetActive(false);
    const bool isLevel = tab == static_cast<int>(TabType::LEVEL);
    // Asked for at each showing of the tab, since no honour list is cached.
    if (tab == static_cast<int>(TabType::FAMOUS)) Network::Request(PacketHelper::C2S_HonorRank_List_Send);
    Obj_PanelA->SetActive(isLevel);
    Obj_SideTab->SetActive(isLevel);
    Obj_PanelB->SetActive(!isLevel);
    if (!isLevel) return;
    // Every return to the level tab asks again for the list that is chosen.
    _listTabs.Forget();
    _listTabs.OnChange();
}

void RankingUI::RequestList(int listType) {
    // The number indexes the caches and is narrowed to uint8_t below, so anything outside 0 to
    // kListTypes - 1 is dropped first.
    if (listType < 0 || listType >= kListTypes) return;
    // The list's index goes along with its number; it is what allows the reply to be empty when
    // the held list is still current.
    Network::Send(PacketHelper::C2S_Rank_List_Send, static_cast<uint8_t>(listType), ListIndex(listType));
}

// Returns a reference, so callers fill or clear the cache in place. Numbers other than 1 to 3 fall
// to the list of all classes.
std::vector<RankChrInfo>& RankingUI::Cache(int listType) {
    switch (listType) {
        case 1:
            return _rankList_Knight;
        case 2:
            return _rankList_Elf;
        case 3:
            return _rankList_Sorcerer;
        default:
            return _rankList_All;
    }
}

// Shares the switch with Cache, which only picks a member; the result is const again for the
// caller.
const std::vector<RankChrInfo>& RankingUI::CachedList(int listType) const {
    return const_cast<RankingUI*>(this)->Cache(listType);
}

// Indices and lists must be reset together. If an index outlived its list, an empty reply would
// refer to a list that is gone, and the ranking would show as empty.
void RankingUI::Clear() {
    _listIdx.fill(-1);
    for (int listType = 0; listType < kListTypes; ++listType) Cache(listType).clear();
}

void RankingUI::Recv_S2C_Rank_List(uint8_t listType, int64_t idx, std::vector<RankChrInfo> rankList) {
    // The client asks only for these lists.
    if (listType >= kListTypes) return;
    // Kept for the next request of this list, also when the reply brings no entries.
    _listIdx[listType] = idx;
    _slotList.Clear();
    std::vector<RankChrInfo>& cache = Cache(listType);
    const bool isAllRanking = listType == 0;
    // An empty reply says that the list is the one already held.
    if (!rankList.empty()) cache = std::move(rankList);
    // From here on the cache is read, not the message, so an empty reply redraws the held rows.
    // The empty label appears only if nothing was held either.
    SL_EmptyRanking->SetActive(cache.empty());
    for (const RankChrInfo& info : cache) _slotList.Add().SetSlot(info, ScrollView_Level, isAllRanking, false);

    // The player is looked up in the cache too and so is found after an empty reply. The last
    // argument of SetSlot marks the pinned row as the player's own, which allows the other-class
    // text; list rows pass false.
    const auto mine = std::ranges::find_if(cache, [](const RankChrInfo& info) { return IsMine(info._chrUID); });
    RankSlotUI_LevelMySlot->SetSlot(mine != cache.end() ? *mine : MyRankRecord(), nullptr, isAllRanking, true);
    // The new rows are laid out first, then the view goes back to its start.
    Table_Level->Reposition();
    ScrollView_Level->ResetPosition();
}

// Each reply replaces all rows. The pinned row is filled inside the loop if the player is listed,
// and from a placeholder of rank -1 otherwise.
void RankingUI::Recv_HonorRank_List(CPacket& packet) {
    _slotFameList.Clear();
    std::vector<HonorRankInfo> rankList;
    PacketHelper::S2C_HonorRank_List_Recv(packet, rankList);
    SL_FamousEmpty->SetActive(rankList.empty());
    bool isMineListed = false;
    for (const HonorRankInfo& info : rankList) {
        _slotFameList.Add().SetSlot(info, ScrollView_Famous, true, PVPFameRankingSlotUI::Type::PVP_FAMEUI);
        if (!IsMine(info._chrUID)) continue;
        RankSlotUI_FamousMySlot->SetSlot(info, nullptr, true, PVPFameRankingSlotUI::Type::PVP_FAMEUI);
        isMineListed = true;
    }
    if (!isMineListed) {
        RankSlotUI_FamousMySlot->SetSlot(MyHonorRankRecord(), nullptr, true, PVPFameRankingSlotUI::Type::PVP_FAMEUI);
    }
    Table_Famous->Reposition();
    ScrollView_Famous->ResetPosition();
}

// Called by the rows of both tabs, which share this one tooltip; a later click replaces its
// content.
void RankingUI::ShowBuffTooltip(int32_t buffID) {
    ShowRankBuffTooltip(buffID, *Label_BuffName, *Label_BuffDiscription, *Obj_BuffTooltip);
}

void RankingUI::OnClick_CloseBuffTooltip() { Obj_BuffTooltip->SetActive(false); }

}  // namespace vosk
