#pragma once

#include <map>

#include "ui/shared/RowList.h"
#include "ui/shared/TabBar.h"
#include "ui/shell/WindowUI.h"
#include "wire/DungeonTimeInfo.h"

namespace vosk {

class Accordion;
class CostView;
class DungeonSlotUI;
class ItemDetailSmall;
class ItemSlotUI;
class Label;
class MonsterDetailInfo;
class MonsterSlotUI;
class ScrollView;
class Sprite;
class TableLayout;
class Toggle;
class Widget;
struct DungeonSubTabTableData;
struct DungeonTableData;
struct DungeonTimeResetTableData;
struct TeleportInfoTableData;
struct WorldMapTableData;

/// What the server answers to a dungeon entry; the client refuses with the same codes.
enum Dungeon_Teleport_Result : uint8_t {
    kDungeon_Teleport_Result_Success,
    kDungeon_Teleport_Result_LowLevel,
    kDungeon_Teleport_Result_OverLevel,
    kDungeon_Teleport_Result_NotOpen,
    kDungeon_Teleport_Result_TimeOver,
    kDungeon_Teleport_Result_NotOpenTime,
    kDungeon_Teleport_Result_NotEnoughCost,
    kDungeon_Teleport_Result_CantAction,
};

/// One dungeon of a group: its number, name and entry level.
class DungeonMiniSlotUI : public Component {
    VOSK_COMPONENT(DungeonMiniSlotUI, Component)

public:
    /// The player's level against the dungeon's bounds.
    enum class LevelLimit { None, Low, High };

    void SetSlot(const DungeonTableData& data, const DungeonSubTabTableData& group);
    void UpdateSlot();
    void OnSelect(bool select);
    void OnClick_Slot();
    /// The group's number, 0 without a group.
    int32_t _subGroup() const;

    const DungeonTableData* _tableData = nullptr;
    const DungeonSubTabTableData* _subTableData = nullptr;
    /// Each of these is null when its table lacks the row.
    const DungeonTimeResetTableData* _resetTableData = nullptr;
    const TeleportInfoTableData* _teleportTableData = nullptr;
    const WorldMapTableData* _worldmapTableData = nullptr;
    bool IsSelect = false;
    LevelLimit _levelLimit = LevelLimit::None;

private:
    Ref<Label> Label_Name, Label_Entrance_Level;
    Ref<Widget> Obj_Select;
};

/// A group of dungeons that share one time allowance: its remaining time, its basic time and its charges, and the
/// dungeons that it opens into.
class DungeonSlotUI : public Component {
    VOSK_COMPONENT(DungeonSlotUI, Component)

public:
    void OnCreate() override;
    void SetSlot(const DungeonSubTabTableData& group, ScrollView* scrollView);
    /// Redraws the header, and with `updateRows` the dungeons too.
    void UpdateSlot(bool updateRows);
    /// The lowest entry level over the dungeons, as their order gives it: -1 for none.
    int32_t EntryLevel() const;
    /// Opens or closes the list of dungeons.
    void SetOpen(bool open);
    bool IsOpen() const;

    const DungeonSubTabTableData* _tableData = nullptr;
    /// By `Index`.
    std::vector<const DungeonTableData*> _dungeonList;
    RowList<DungeonMiniSlotUI> _slotList;

private:
    Ref<Label> Label_Title, Label_BasicTime, Label_LimitTime, Label_RechargeCount;
    Ref<Accordion> _accordion;
    Ref<DungeonMiniSlotUI> Res_DungeonMiniSlotUI;
};

/// The timed dungeons by main tab and group, with each group's time and charges, and for the chosen dungeon its
/// picture, entry level, zone, time rules, drops and monsters; its entry asks the server to take the player there.
class DungeonUI : public WindowUI {
    VOSK_COMPONENT(DungeonUI, WindowUI)

public:
    static inline Ref<DungeonUI> Instance;
    /// What a slot of the drop list does while the window is shown.
    static void OnClick_DropItem(ItemSlotUI& slot);

    void OnCreate() override;
    void OnStart() override;
    /// Asks for the records, and shows the lists once they arrive.
    void Show() override;
    void Hide() override;

    void Send_C2S_DungeonTimeInfoList();
    /// Rebuilds the view on the first main tab, when the window is open.
    void RefleshList();
    void OnChangeMainTab() { _mainTabs.OnChange(); }
    void RefreshDungeonList();
    /// Lays the group list out again, after a group opens or closes.
    void RelayOut();
    /// Selects a dungeon and shows it; null only deselects.
    void SetInfo(DungeonMiniSlotUI* slot);
    void SetDropItemList();
    void OnClickDropItem(ItemSlotUI& slot);
    void OnClickMonsterList();
    void SetMonsterList();
    void OnClickMonsterInfo(MonsterSlotUI& slot);
    void OnClickCloseMonsterList();
    void OnClickEntrance();
    void Send_C2S_DungeonTime_Teleport();
    void OnClick_Shop();

    /// The group's record from the last list, or null.
    const vosk::DungeonTimeInfo* FindTimeInfo(int32_t groupID) const;
    DungeonMiniSlotUI* CurrentSlot() const { return _currentSlot; }
    const RowList<DungeonSlotUI>& Groups() const { return _dungeonSlotList; }

    /// By group, from the last list; not counted down between lists.
    std::map<int32_t, vosk::DungeonTimeInfo> DungeonTimeInfo;
    /// -1 for none.
    int32_t MainTab = -1;
    bool isCreate = false;

private:
    void ShowMainTab(int tab);
    void OnClick_Close() { Hide(); }
    void Recv_S2C_DungeonTimeInfoList(const std::vector<vosk::DungeonTimeInfo>& records);
    void Recv_S2C_DungeonTime_Teleport(uint8_t result);

    TabBar _mainTabs;
    Ref<DungeonMiniSlotUI> _currentSlot;
    RowList<DungeonSlotUI> _dungeonSlotList;
    RowList<ItemSlotUI> _dropItemList;
    RowList<MonsterSlotUI> _monsterSlotList;

    std::vector<Ref<Toggle>> Toggle_MainTab;
    Ref<Widget> Obj_MainPanel, Obj_DropList, Obj_MonsterList;
    Ref<ScrollView> ScrollView_DungeonList, ScrollView_DropList, ScrollView_MonsterList;
    Ref<TableLayout> Table_DungeonList, Table_DropList, Table_MonsterList;
    Ref<DungeonSlotUI> Res_DungeonSlotUI;
    Ref<ItemSlotUI> Res_ItemSlotUI;
    Ref<MonsterSlotUI> Res_MonsterSlotUI;
    Ref<Sprite> Sprite_DungeonImg;
    Ref<Label> Label_DungeonName, Label_DungeonLevel, Label_DungeonPvp, Label_DungeonTip, Label_TimeMain,
        Label_TimeRecharge;
    Ref<CostView> Label_Btn_EntranceCost;
    Ref<MonsterDetailInfo> _monsterDetailInfo;
    Ref<ItemDetailSmall> _itemDetailSmall;
    Ref<Label> SL_Title, SL_Tip, SL_DropItemTitle, SL_BtnMonsterList, SL_MonsterListTitle, SL_ShopLabel,
        SL_BtnEntranceLabel;
};

}  // namespace vosk
