/*
 * Shows one map's picture with its teleport points, or the bookmarked points of several maps, and
 * asks the server to teleport to the chosen one. ShowLocalMap and ShowBookMark fill the picture's
 * points and the list's rows together, then SelectCurrentZone switches on one row's toggle. That
 * toggle's handler leads to SelectSlot, which fills in the drops, fee, caption and picture.
 * Bookmarks are held in bookmarkList and written to the settings on each change. Rows and points
 * keep pointers into the tables, so the table rows must outlive them.
 */
#include "maps/worldmap/LocalMapUI.h"

#include "engine/text/Format.h"
#include "foundation/tables/Cells.h"
#include "items/detail/ItemDetailSmall.h"
#include "items/slot/ItemSlotUI.h"
#include "maps/monsters/MonsterDetailInfo.h"
#include "maps/monsters/MonsterDrops.h"
#include "maps/monsters/MonsterSlotUI.h"
#include "maps/teleport/TeleportUI.h"
#include "maps/worldmap/TeleportInfoTable.h"
#include "maps/worldmap/WorldMapTable.h"
#include "maps/worldmap/WorldMapUI.h"
#include "maps/worldmap/ZoneCaptions.h"
#include "network/Network.h"
#include "platform/Settings.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/CostView.h"
#include "ui/shared/Messages.h"
#include "widgets/Atlas.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "widgets/TableLayout.h"
#include "widgets/Toggle.h"
#include "wire/WorldMessages.h"
#include "world/actor/Character.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

/// Points farther than this from the player are never the nearest.
constexpr float kNearestPointReach = 10000;

// Both an empty cell and the text 0 mean that the table gives no icon.
bool HasIcon(const std::string& icon) { return !icon.empty() && icon != "0"; }

const WorldMapTableData* CurrentMap() {
    return WorldManager::Instance ? WorldManager::Instance->_currentWorldmapData : nullptr;
}

}  // namespace

void LocalMapSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Sprite_Bg, Sprite_Icon, Label_Name, Obj_BookMark, Toggle_Select);
    VOSK_METHODS(OnChangeSlot, OnClickBookMark);
}

void LocalMapSlotUI::SetSlot(const TeleportInfoTableData& data, int fieldType, ScrollView* scrollView) {
    _tableData = &data;
    Sprite_Bg->SetColor(TeleportUI::GetFieldTypePanelColor(fieldType));
    Sprite_Icon->SetActive(HasIcon(data.NPCIcon));
    if (HasIcon(data.NPCIcon)) Sprite_Icon->SetSpriteName(data.NPCIcon);
    // Group 3, slot 2 gives 3-2 on the first line and the point's name on the second.
    Label_Name->SetText(Format("{0}-{1}\n{2}", data.GroupID, data.SlotNumber, data.Name));
    for (DragScrollView* drag : Object().GetAllInChildren<DragScrollView>()) drag->SetTarget(scrollView);
    Obj_BookMark->SetActive(LocalMapUI::Instance->IsBookmarked(data.ID));
}

void LocalMapSlotUI::OnChangeSlot() {
    // The handler runs when the toggle goes off as well; only the row that comes on may become the
    // chosen one.
    if (Toggle_Select->Value()) LocalMapUI::Instance->SelectSlot(*this);
}

void LocalMapSlotUI::OnClickBookMark() {
    LocalMapUI& map = *LocalMapUI::Instance;
    // The mark's active state decides between adding and removing, so it has to change together
    // with the stored list. The limit is tested for adding alone: with 20 bookmarks a further one
    // is refused, but a marked row can still be cleared.
    if (Obj_BookMark->IsActive()) {
        map.RemoveBookMark(_tableData->ID);
        Obj_BookMark->SetActive(false);
    } else if (map.CheckBookMarkList()) {
        map.AddBookmark(_tableData->ID);
        Obj_BookMark->SetActive(true);
    } else {
        PopupMessageNormal::Instance->Show(
            {.title = GetText("WorldMap_BookMark"), .text = GetText("WorldMap_BookMark_Info")});
    }
}

void TeleportPointUI::Declare(ClassInfo& type) { VOSK_FIELDS(Sprite_Icon, Label_PointName, Obj_Arrow, Obj_Bg); }

void TeleportPointUI::SetSlot(const TeleportInfoTableData& data, const WorldMapTableData& worldMapData) {
    _data = &data;
    SetActive(data.GroupID == worldMapData.GroupID);
    // Scales a map cell to the picture: cell 50 on a side of 200 lands at 50 / 200 * 586 = 146.5.
    // The casts come before the division, since whole numbers would give 0 here. A side of 0 puts
    // the point at 0 instead of dividing by zero.
    const auto along = [](int32_t cell, int32_t side) {
        return side != 0 ? static_cast<float>(cell) / static_cast<float>(side) * kPictureSide : 0.0f;
    };
    Object().SetLocalPosition({along(data.PosX, worldMapData.MapSize_X), along(data.PosZ, worldMapData.MapSize_Y), 0});
    const bool hasIcon = HasIcon(data.NPCIcon);
    Sprite_Icon->SetSpriteName(hasIcon ? std::string_view(data.NPCIcon) : "Img_Reddot");
    Obj_Bg->SetActive(hasIcon);
    Label_PointName->SetText(data.Name);
    // The arrow and the name stay hidden until SelectSlot picks this point.
    ArrowActive(false);
}

void TeleportPointUI::ArrowActive(bool active) {
    Obj_Arrow->SetActive(active);
    Label_PointName->SetActive(active);
}

void LocalMapUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Sprite_Minimap, Obj_ModeList, Label_TelportPrice, Table_Slot, Table_ItemSlot, Table_MonsterSlot,
                ScrollView_SlotList, ScrollView_ItemList, ScrollView_MonsterList, ScrollView_LocalMap,
                Res_TeleportSlotUI, Label_MapName, SL_PVP, SL_NonPVP, Label_Info, Res_ItemSlotUI, _itemDetailSmall,
                _monsterDetailInfo, Res_MonsterSlotUI, Res_PointUI, MyPoint);
    VOSK_METHODS(OnClick_DropList, OnClick_MonsterList, OnClick_CloseMonsterList, OnClick_CloseDropList,
                 OnClick_CloseItemDetail, OnClick_Btn_Teleport);
}

void LocalMapUI::OnCreate() {
    Instance = *this;
    _slotList.Bind(Res_TeleportSlotUI, Table_Slot->Object());
    _dropItemList.Bind(Res_ItemSlotUI, Table_ItemSlot->Object());
    _monsterList.Bind(Res_MonsterSlotUI, Table_MonsterSlot->Object());
    // The points become children of the picture, so their local positions are measured on it.
    pointUIList.Bind(Res_PointUI, Sprite_Minimap->Object());
    SetActive(false);
}

void LocalMapUI::OnStart() { SL_PVP->SetActive(false); }

void LocalMapUI::OnUpdate() {
    // SetPicture switches the marker off on maps other than the player's. The scales belong to the
    // player's map, so they must not be used while it is off.
    if (!MyPoint->IsActive() || !WorldManager::Instance || !WorldManager::Instance->_playerCharacter) return;
    const SceneObject& player = WorldManager::Instance->_playerCharacter->Object();
    const Vec3 at = player.LocalPosition();
    // The world's x and z become the picture's x and y; height plays no part.
    MyPoint->Object().SetLocalPosition({at.x * scaleX, at.z * scaleY, 0});
    // The marker points the way the character faces.
    MyPoint->Object().SetLocalEuler({0, 0, -player.LocalEuler().y});
}

void LocalMapUI::ShowLocalMap(const WorldMapTableData& data) {
    WorldMapUI::Instance->Hide();
    SetActive(true);
    TeleportUI::Instance->SetActiveFieldTab(false);
    // Must come before the rows are added, because each row looks up its bookmark mark in
    // bookmarkList.
    ReadBookmarks();
    // Choosing a point sets the picture again from the point's own MapID. This call is what gives
    // a picture to a group with no listed points.
    SetPicture(data.ID);

    // The head row is not in _slotList, so ClearPoints does not remove it. Without this step each
    // opening would leave another head row in the table.
    if (_worldmapSlot) _worldmapSlot->Object().DestroyNow();
    WorldMapSlotUI& head = Instantiate(WorldMapUI::Instance->Res_TeleportSlotUI, &Table_Slot->Object());
    head.SetActive(true);
    head.SetSlot(data, ScrollView_SlotList, true);
    // Opened from a tab or a row, whose handler is running: switching on here must still notify.
    Toggle::ClearCurrent();
    head.Toggle_Select->SetValue(true);
    // The head row comes before the points.
    head.Object().SetSiblingIndex(0);
    _worldmapSlot = head;

    ClearPoints();
    for (const TeleportInfoTableData* row : TeleportInfoTable::GetTeleportListByGroupID(data.GroupID)) {
        if (row->IsShowList) AddPoint(*row, data);
    }
    SelectCurrentZone();
}

void LocalMapUI::ShowBookMark() {
    ReadBookmarks();
    std::vector<const TeleportInfoTableData*> found;
    if (!bookmarkList.empty()) {
        if (_worldmapSlot) _worldmapSlot->Object().DestroyNow();
        ClearPoints();
        for (const int32_t id : bookmarkList) {
            // A saved id that the table lacks is skipped but stays in bookmarkList.
            if (const TeleportInfoTableData* row = TeleportInfoTable::GetProperty(id)) found.push_back(row);
        }
    }
    if (found.empty()) {
        // This runs inside the bookmark tab's handler, and Show switches to the world tab. The
        // running toggle is cleared first so that this switch notifies too.
        Toggle::ClearCurrent();
        TeleportUI::Instance->Show();
        PopupMessageNormal::Instance->Show(
            {.title = GetText("WorldMap_BookMark"), .text = GetText("WorldMap_BookMark_Guide")});
        return;
    }
    WorldMapUI::Instance->Hide();
    SetActive(true);
    TeleportUI::Instance->SetActiveFieldTab(false);
    for (const TeleportInfoTableData* row : found) {
        // A point whose group has no map cannot be placed.
        const WorldMapTableData* map = WorldMapTable::GetDataByGroupID(row->GroupID);
        if (row->IsShowList && map) AddPoint(*row, *map);
    }
    SelectCurrentZone();
}

void LocalMapUI::Hide() { SetActive(false); }

void LocalMapUI::ClearPoints() {
    // The chosen row belongs to _slotList, so the reference is dropped before the rows go. Until
    // another row is chosen, the teleport button only asks for a choice.
    _currentSelectSlot = nullptr;
    _slotList.Clear();
    pointUIList.Clear();
}

// Adds the point to the picture and to the list together, so that each row has a point for
// SelectSlot to find by id.
void LocalMapUI::AddPoint(const TeleportInfoTableData& row, const WorldMapTableData& map) {
    pointUIList.Add().SetSlot(row, map);
    _slotList.Add().SetSlot(row, map.FieldType, ScrollView_SlotList);
}

// Call this after the rows and points are in place: the marker has to be ordered behind every new
// point, and the layout needs the full list.
void LocalMapUI::SelectCurrentZone() {
    // The player's marker draws over the points.
    MyPoint->Object().SetSiblingIndex(std::numeric_limits<int>::max());
    if (!_slotList.empty()) {
        Toggle::ClearCurrent();
        // GetCurrentZone returns 0 when no point fits, which is a valid index only because the
        // list is not empty here. Switching the toggle on lets its handler do the selecting.
        _slotList[static_cast<size_t>(GetCurrentZone())].Toggle_Select->SetValue(true);
    }
    Table_Slot->Reposition();
    ScrollView_SlotList->ResetPosition();
}

void LocalMapUI::SetPicture(int32_t mapID) {
    // The sprite is named by the map's id, so map 12 uses the sprite 12.
    Sprite_Minimap->SetSprite(Atlas::Find("LocalMaps"), std::to_string(mapID));
    _shownMap = WorldMapTable::GetProperty(mapID);
    // The marker stands on the player's own map only, at the scale of that map.
    const WorldMapTableData* current = CurrentMap();
    const bool isPlayersMap = _shownMap && current && current->ID == mapID;
    if (isPlayersMap) {
        const Vec2 picture = Sprite_Minimap->Size();
        // Picture units per world unit: a picture 586 wide for a map 200 wide gives 2.93, so a
        // player at x = 100 stands at 293. A map size of 0 gives a scale of 0.
        scaleX = _shownMap->MapSize_X != 0 ? picture.x / static_cast<float>(_shownMap->MapSize_X) : 0;
        scaleY = _shownMap->MapSize_Y != 0 ? picture.y / static_cast<float>(_shownMap->MapSize_Y) : 0;
    }
    MyPoint->SetActive(isPlayersMap);
}

int LocalMapUI::GetCurrentZone() const {
    const WorldMapTableData* current = CurrentMap();
    if (current && current->IsInstance) return 0;
    if (!MyCharacterInfo::Instance || !WorldManager::Instance || !WorldManager::Instance->_playerCharacter) return 0;
    const int32_t mapNum = MyCharacterInfo::Instance->_characterInfo._mapNum;
    const Vec3 at = WorldManager::Instance->_playerCharacter->GetRealPos();
    int nearest = 0;
    float best = kNearestPointReach;
    for (size_t i = 0; i < _slotList.size(); ++i) {
        const TeleportInfoTableData& row = *_slotList[i]._tableData;
        // The bookmark list mixes maps, and distances mean something only within the player's own.
        if (row.MapID != mapNum) continue;
        const float distance =
            glm::length(Vec2(static_cast<float>(row.PosX) - at.x, static_cast<float>(row.PosZ) - at.z));
        // The strict comparison keeps the earlier of two equal points: distances 120, 80 and 80
        // give index 1. If every point is 10000 or more away, index 0 remains.
        if (distance < best) {
            best = distance;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

void LocalMapUI::SelectSlot(LocalMapSlotUI& slot) {
    // Set first, because SetDropItem below reads the chosen point from this field.
    _currentSelectSlot = slot;
    const TeleportInfoTableData& point = *slot._tableData;
    ModeChange(DropList);
    SetDropItem();
    SetPicture(point.MapID);
    Label_Info->SetText(point.TownTip);
    Label_TelportPrice->Show(point.CostItem, point.Price);
    SL_PVP->SetActive(false);
    // The zone of the map that places the point, also in the bookmark list, where points come from many maps.
    ShowZoneCaption(WorldMapTable::GetDataByGroupID(point.GroupID));
    // Bookmarked points of several groups share one picture, so those outside the chosen point's
    // group are hidden. The arrow and name go to the point with the chosen id.
    for (const Ref<TeleportPointUI>& shown : pointUIList) {
        shown->SetActive(shown->_data->GroupID == point.GroupID);
        shown->ArrowActive(shown->_data->ID == point.ID);
    }
    _selectSlot = point.SlotNumber - 1;
    Label_MapName->SetText(Format("{0}.{1}", point.SlotNumber, point.Name));
}

void LocalMapUI::ShowZoneCaption(const WorldMapTableData* map) {
    SL_NonPVP->SetActive(true);
    SL_NonPVP->SetColor(Color{});
    const std::string_view caption = map ? ZoneCaptionKey(map->ZoneType) : std::string_view{};
    if (!caption.empty()) SL_NonPVP->SetTextKey(caption);
}

void LocalMapUI::OnClickWorldMapSlot() {
    if (_worldmapSlot) _worldmapSlot->Object().DestroyNow();
    Hide();
    WorldMapUI::Instance->Show();
}

std::string LocalMapUI::GetBookmark() const {
    if (!MyCharacterInfo::Instance) return {};
    // The key contains the character's id, which keeps the bookmarks of different characters
    // apart: id 77 uses 77_map_book_mark.
    return Settings::GetString(Format(MAP_BOOK_MARK, MyCharacterInfo::Instance->GetCharacterUID()));
}

void LocalMapUI::ReadBookmarks() {
    map_book_mark = GetBookmark();
    bookmarkList = PositiveNumbers(map_book_mark);
}

// Writes the ids as text with a comma after each, so 5 and 12 become "5,12,". Without a character
// there is no key, and the list stays in memory only.
void LocalMapUI::SaveBookMark() {
    if (!MyCharacterInfo::Instance) return;
    std::string text;
    for (const int32_t id : bookmarkList) {
        if (id > 0) text += fmt::format("{},", id);
    }
    map_book_mark = text;
    Settings::SetString(Format(MAP_BOOK_MARK, MyCharacterInfo::Instance->GetCharacterUID()), text);
}

void LocalMapUI::AddBookmark(int32_t id) {
    // An id already present is not added twice. The limit is not tested here, so callers ask
    // CheckBookMarkList first.
    if (!IsBookmarked(id)) bookmarkList.push_back(id);
    SaveBookMark();
}

void LocalMapUI::RemoveBookMark(int32_t id) {
    std::erase(bookmarkList, id);
    SaveBookMark();
}

// Obj_ModeList is indexed by ModeType, so its objects must stand in the order map info, drops,
// monsters. A value outside the enum changes nothing. Both detail panels close, since they belong
// to the content being left.
void LocalMapUI::ModeChange(int modeType) {
    if (modeType < MapInfo || modeType > MonsterList) return;
    _modeType = static_cast<ModeType>(modeType);
    for (size_t i = 0; i < Obj_ModeList.size(); ++i) Obj_ModeList[i]->SetActive(static_cast<int>(i) == modeType);
    _itemDetailSmall->Hide();
    _monsterDetailInfo->Hide();
}

void LocalMapUI::OnClick_DropList() {
    ModeChange(DropList);
    SetDropItem();
}

void LocalMapUI::OnClick_MonsterList() {
    ModeChange(MonsterList);
    SetMonsterList();
}

void LocalMapUI::OnClick_CloseMonsterList() {
    ModeChange(MapInfo);
    _monsterDetailInfo->Hide();
}

void LocalMapUI::OnClick_CloseItemDetail() { _itemDetailSmall->Hide(); }

void LocalMapUI::SetMonsterList() {
    _monsterDetailInfo->Hide();
    const std::vector<int32_t> ids =
        _currentSelectSlot ? _currentSelectSlot->_tableData->GetMonsterList() : std::vector<int32_t>{};
    ShowMonsters(_monsterList, ids, MonsterSlotUI::LocalMap, ScrollView_MonsterList);
    Table_MonsterSlot->Reposition();
    ScrollView_MonsterList->ResetPosition();
}

void LocalMapUI::OnClickMonsterInfo(MonsterSlotUI& slot) { _monsterDetailInfo->SetInfo(slot); }

// Drops are worked out from the chosen point's monsters, the same ids that SetMonsterList shows.
void LocalMapUI::SetDropItem() {
    _itemDetailSmall->Hide();
    const std::vector<int32_t> ids =
        _currentSelectSlot ? _currentSelectSlot->_tableData->GetMonsterList() : std::vector<int32_t>{};
    ShowDropItems(_dropItemList, ids, &LocalMapUI::OnClick_DropItem);
    Table_ItemSlot->Reposition();
    ScrollView_ItemList->ResetPosition();
}

// Passed by address with no object attached, so it reaches the map through Instance and ignores
// clicks while the map is not visible.
void LocalMapUI::OnClick_DropItem(ItemSlotUI& slot) {
    if (Instance && Instance->IsActiveInHierarchy()) Instance->SetDropItemDetail(slot);
}

void LocalMapUI::SetDropItemDetail(ItemSlotUI& slot) {
    if (slot._item) _itemDetailSmall->Show(slot._item);
}

void LocalMapUI::OnClick_Btn_Teleport() {
    if (!_currentSelectSlot) {
        Toast("SelectTeleportSlot");
        return;
    }
    const TeleportInfoTableData& point = *_currentSelectSlot->_tableData;
    // Nothing is sent until the player confirms. The level limits are tested at that moment, not
    // when the pop-up opens.
    PopupMessageNormal::Instance->Show({.kind = PopupRequest::kPayment,
                                        .text = GetText("WorldTeleportQuestion", point.Name),
                                        .payment = {point.CostItem, point.Price},
                                        .confirm = [this] { Send_C2S_Teleport_WorldMap(); }});
}

void LocalMapUI::Send_C2S_Teleport_WorldMap() {
    // The choice is read again on confirmation, as ClearPoints may have dropped it while the
    // pop-up was open.
    if (!_currentSelectSlot || !MyCharacterInfo::Instance) return;
    const TeleportInfoTableData& point = *_currentSelectSlot->_tableData;
    const int level = MyCharacterInfo::Instance->_characterInfo._chrLevel;
    const int min = point.LevelMin, max = point.LevelMax;
    // A limit of 0 means none, and both limits are inclusive. With minimum 30 and maximum 0, level
    // 25 is refused with the minimum's message and level 30 passes.
    if ((min != 0 && level < min) || (max != 0 && level > max)) {
        if (min != 0 && max != 0) {
            Toast("CantTeleportLevelMinMax", min, max);
        } else if (min != 0) {
            Toast("CantTeleportLevelMin", min);
        } else {
            Toast("CantTeleportLevelMax", max);
        }
        return;
    }
    // The answer comes to TeleportUI::Recv_S2C_Teleport_WorldMap, and the server can still refuse
    // there, for example over gold or level.
    Network::Request(PacketHelper::C2S_Teleport_WorldMap_Send, point.ID);
}

}  // namespace vosk
