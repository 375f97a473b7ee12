#pragma once

#include <array>

#include "social/ranking/PVPFameRankingSlotUI.h"
#include "social/ranking/RankSlotUI.h"
#include "ui/shared/RowList.h"
#include "ui/shared/TabBar.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

class CPacket;
class Label;
class ScrollView;
class TableLayout;
class Toggle;

enum RankingEnum { kRanking_Max = 100 };

/// The server's rankings: the level ranking of all classes or of one, and the honour ranking, each with the player's
/// own place pinned below. The level lists are kept per list, so that a list the server says is unchanged is shown
/// from what came before.
class RankingUI : public WindowUI {
    VOSK_COMPONENT(RankingUI, WindowUI)

public:
    enum class TabType { NONE = -1, LEVEL, FAMOUS, FRIEND };
    /// The level lists: all classes, then the classes by their row id.
    static constexpr int kListTypes = 4;

    static inline Ref<RankingUI> Instance;

    void OnCreate() override;
    void OnStart() override;
    void Show() override;
    void Hide() override;

    void OnClick_Btn_Close() { Hide(); }
    void OnChange_TabType() { _tabs.OnChange(); }
    void OnChange_RankTypeTab() { _listTabs.OnChange(); }
    void OnClick_CloseBuffTooltip();
    void ShowBuffTooltip(int32_t buffID);

    /// At the return to server selection: the next requests ask for whole lists, and the rows of another server are
    /// never shown.
    void Clear();
    /// Called by the world's handler while this window is shown.
    void Recv_HonorRank_List(CPacket& packet);

    /// The level list chosen, or -1.
    int SelectedList() const { return _listTabs.Shown(); }
    TabType ShownTab() const { return static_cast<TabType>(_tabs.Shown()); }
    int64_t ListIndex(int listType) const { return _listIdx.at(static_cast<size_t>(listType)); }
    const std::vector<RankChrInfo>& CachedList(int listType) const;
    size_t LevelRowCount() const { return _slotList.size(); }
    size_t HonorRowCount() const { return _slotFameList.size(); }

private:
    void ShowTab(int tab);
    void RequestList(int listType);
    std::vector<RankChrInfo>& Cache(int listType);
    void Recv_S2C_Rank_List(uint8_t listType, int64_t idx, std::vector<RankChrInfo> rankList);

    std::vector<Ref<Toggle>> Toggle_TabType, Tab_RankType;
    std::vector<Ref<SceneObject>> Obj_TabType;
    std::vector<Ref<Label>> Label_RankType;
    Ref<SceneObject> Obj_PanelA, Obj_SideTab, Obj_PanelB, Btn_LastRank, Label_Period, Obj_BuffTooltip;
    Ref<Label> SL_EmptyRanking, SL_FamousEmpty, Label_BuffName, Label_BuffDiscription;
    Ref<ScrollView> ScrollView_Level, ScrollView_Famous;
    Ref<TableLayout> Table_Level, Table_Famous;
    Ref<RankSlotUI> Res_RankSlot, RankSlotUI_LevelMySlot;
    Ref<PVPFameRankingSlotUI> Res_FamousSlot, RankSlotUI_FamousMySlot;

    TabBar _tabs, _listTabs;
    std::array<int64_t, kListTypes> _listIdx{-1, -1, -1, -1};
    std::vector<RankChrInfo> _rankList_All, _rankList_Knight, _rankList_Elf, _rankList_Sorcerer;
    RowList<RankSlotUI> _slotList;
    RowList<PVPFameRankingSlotUI> _slotFameList;
};

}  // namespace vosk
