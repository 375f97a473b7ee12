#pragma once

#include "engine/scene/Component.h"
#include "ui/shared/RowList.h"

namespace vosk {

class CostView;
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
class WorldMapSlotUI;
struct TeleportInfoTableData;
struct WorldMapTableData;

/// A teleport point in the local map's list.
class LocalMapSlotUI : public Component {
    VOSK_COMPONENT(LocalMapSlotUI, Component)

public:
    void SetSlot(const TeleportInfoTableData& data, int fieldType, ScrollView* scrollView);
    void OnChangeSlot();
    void OnClickBookMark();

    const TeleportInfoTableData* _tableData = nullptr;
    Ref<Toggle> Toggle_Select;

private:
    Ref<Sprite> Sprite_Bg, Sprite_Icon;
    Ref<Label> Label_Name;
    Ref<SceneObject> Obj_BookMark;
};

/// A teleport point on the local map's picture.
class TeleportPointUI : public Component {
    VOSK_COMPONENT(TeleportPointUI, Component)

public:
    /// The points of the picture assume that it is 586 units square, with world (0, 0) at its lower left corner.
    static constexpr float kPictureSide = 586;

    void SetSlot(const TeleportInfoTableData& data, const WorldMapTableData& worldMapData);
    void ArrowActive(bool active);

    const TeleportInfoTableData* _data = nullptr;

private:
    Ref<Sprite> Sprite_Icon;
    Ref<Label> Label_PointName;
    Ref<SceneObject> Obj_Arrow, Obj_Bg;
};

/// The local map of the teleport window: one map's picture with its teleport points and the player, the points'
/// list, and for the chosen point its tip, fee, zone, drops and monsters; from here the player teleports and keeps
/// bookmarks, which the bookmark tab lists from every map.
class LocalMapUI : public Component {
    VOSK_COMPONENT(LocalMapUI, Component)

public:
    enum ModeType { MapInfo, DropList, MonsterList };
    static constexpr std::string_view MAP_BOOK_MARK = "{0}_map_book_mark";
    static constexpr size_t MAX_BOOK_MARK_COUNT = 20;

    static inline Ref<LocalMapUI> Instance;
    /// What a slot of the drop list does while the map is shown.
    static void OnClick_DropItem(ItemSlotUI& slot);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void ShowLocalMap(const WorldMapTableData& data);
    void ShowBookMark();
    void Hide();
    /// The point nearest the player on the player's map; the first in an instance or elsewhere.
    int GetCurrentZone() const;
    void SelectSlot(LocalMapSlotUI& slot);
    void OnClickWorldMapSlot();

    std::string GetBookmark() const;
    void SaveBookMark();
    void AddBookmark(int32_t id);
    void RemoveBookMark(int32_t id);
    bool CheckBookMarkList() const { return bookmarkList.size() < MAX_BOOK_MARK_COUNT; }
    bool IsBookmarked(int32_t id) const { return std::ranges::find(bookmarkList, id) != bookmarkList.end(); }
    const std::vector<int32_t>& Bookmarks() const { return bookmarkList; }

    void ModeChange(int modeType);
    void SetMonsterList();
    void OnClickMonsterInfo(MonsterSlotUI& slot);
    void SetDropItem();
    void SetDropItemDetail(ItemSlotUI& slot);

    void OnClick_Btn_Teleport();
    void Send_C2S_Teleport_WorldMap();

    const LocalMapSlotUI* SelectedPoint() const { return _currentSelectSlot; }
    ModeType Mode() const { return _modeType; }

private:
    void ReadBookmarks();
    void ClearPoints();
    void AddPoint(const TeleportInfoTableData& row, const WorldMapTableData& map);
    void SelectCurrentZone();
    void SetPicture(int32_t mapID);
    void ShowZoneCaption(const WorldMapTableData* map);

    void OnClick_DropList();
    void OnClick_MonsterList();
    void OnClick_CloseMonsterList();
    void OnClick_CloseDropList() { ModeChange(MapInfo); }
    void OnClick_CloseItemDetail();

    ModeType _modeType = MapInfo;
    Ref<Sprite> Sprite_Minimap;
    std::vector<Ref<SceneObject>> Obj_ModeList;
    Ref<CostView> Label_TelportPrice;
    Ref<TableLayout> Table_Slot, Table_ItemSlot, Table_MonsterSlot;
    Ref<ScrollView> ScrollView_SlotList, ScrollView_ItemList, ScrollView_MonsterList, ScrollView_LocalMap;
    Ref<LocalMapSlotUI> Res_TeleportSlotUI;
    Ref<Label> Label_MapName, SL_PVP, SL_NonPVP, Label_Info;
    Ref<ItemSlotUI> Res_ItemSlotUI;
    Ref<ItemDetailSmall> _itemDetailSmall;
    Ref<MonsterDetailInfo> _monsterDetailInfo;
    Ref<MonsterSlotUI> Res_MonsterSlotUI;
    Ref<TeleportPointUI> Res_PointUI;
    Ref<Widget> MyPoint;

    RowList<LocalMapSlotUI> _slotList;
    RowList<ItemSlotUI> _dropItemList;
    RowList<MonsterSlotUI> _monsterList;
    RowList<TeleportPointUI> pointUIList;
    Ref<WorldMapSlotUI> _worldmapSlot;
    Ref<LocalMapSlotUI> _currentSelectSlot;
    /// The map whose picture is shown.
    const WorldMapTableData* _shownMap = nullptr;
    int _selectSlot = -1;
    std::string map_book_mark;
    std::vector<int32_t> bookmarkList;
    float scaleX = 0, scaleY = 0;
};

}  // namespace vosk
