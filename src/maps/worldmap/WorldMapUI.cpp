/*
 * Fills a list and a picture with the same maps, in the same order, and keeps rows, labels and
 * picture in step. `Show` builds both once from the table and starts on the player's map. Turning
 * a row's toggle on leads to `SelectSlot`, which records the map and shifts the picture to it;
 * `OnClickSlot` hands the map to `LocalMapUI`. `UpdateSlotList` applies the kind tabs to both
 * lists and reselects a row two frames later. The zoom is one index, `currentSizeNum`, which the
 * buttons and the slider set before `ApplyZoom` uses it.
 */
#include "maps/worldmap/WorldMapUI.h"

#include "engine/text/Format.h"
#include "maps/teleport/TeleportUI.h"
#include "maps/worldmap/LocalMapUI.h"
#include "maps/worldmap/WorldMapTable.h"
#include "widgets/Atlas.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Slider.h"
#include "widgets/Sprite.h"
#include "widgets/TableLayout.h"
#include "widgets/Toggle.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

/// "Hollow [old] Crypt" reads "Hollow  Crypt": a "[" drops all up to the next "]", or to the end.
std::string WithoutBrackets(std::string_view name) {
    std::string shown;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '[') {
            const size_t close = name.find(']', i);
            if (close == std::string_view::npos) break;
            // The loop's own step then moves past the "]". Brackets do not nest: "[a[b]c]" ends
            // its first drop at the inner "]" and reads "c", since a lone "]" is dropped too.
            i = close;
        } else if (name[i] != ']') {
            shown += name[i];
        }
    }
    return shown;
}

/// The head of the local map stands alone in its group, so that a tap leaves it on.
constexpr int kLocalMapHeadGroup = 853;

std::string RowName(const WorldMapTableData& data) { return Format("{0}.{1}", data.GroupID, data.TownName); }
std::string LevelText(const WorldMapTableData& data) { return Format("LV: {0}", data.RecommendLevel); }

// Drags that begin on any part of a row have to move the list, so every drag handler below the row
// gets the same target.
void DragWith(Component& row, ScrollView* scrollView) {
    for (DragScrollView* drag : row.Object().GetAllInChildren<DragScrollView>()) drag->SetTarget(scrollView);
}

}  // namespace

void WorldMapSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_Name, Label_Level, Sprite_Bg, Sprite_Icon, Obj_ESC_Btn, Toggle_Select, Obj_In);
    VOSK_METHODS(OnChangeSlot, OnClick_Slot);
}

void WorldMapSlotUI::SetSlot(const WorldMapTableData& data, ScrollView* scrollView, bool isLocalMap) {
    // Keeps a pointer and no copy, so the table's rows must outlive this slot.
    _tableData = &data;
    Sprite_Bg->SetColor(TeleportUI::GetFieldTypePanelColor(data.FieldType));
    Sprite_Icon->SetSpriteName(TeleportUI::GetFieldTypeIcon(data.FieldType));
    Label_Name->SetText(RowName(data));
    Label_Level->SetText(LevelText(data));
    IsLocalMap = isLocalMap;
    if (isLocalMap) Toggle_Select->SetGroup(kLocalMapHeadGroup);
    Obj_ESC_Btn->SetActive(isLocalMap);
    // The head of the local map never shows this mark; for it `OnChangeSlot` returns before
    // touching the mark, so it has to be settled here.
    Obj_In->SetActive(!isLocalMap && Toggle_Select->Value());
    DragWith(*this, scrollView);
}

void WorldMapSlotUI::OnChangeSlot() {
    // The head stands for no choice in the list, so its toggle must not change the world map's
    // selection.
    if (IsLocalMap) return;
    if (Toggle_Select->Value() && WorldMapUI::Instance) WorldMapUI::Instance->SelectSlot(*this);
    Obj_In->SetActive(Toggle_Select->Value());
}

void WorldMapSlotUI::OnClick_Slot() {
    if (!Toggle_Select->Value()) return;
    if (IsLocalMap) {
        LocalMapUI::Instance->OnClickWorldMapSlot();
    } else {
        WorldMapUI::Instance->OnClickSlot(*this);
    }
}

void WorldMapLabelUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Sprite_Check, Sprite_Bg, Sprite_TextBg, Label_Name);
    VOSK_METHODS(OnClickSlot);
}

void WorldMapLabelUI::SetSlot(const WorldMapTableData& data) {
    Data = &data;
    Sprite_Check->Object().SetName(std::to_string(data.ID));
    Label_Name->Object().SetName(Format("Label_{0}", data.ID));
    Object().SetLocalPosition({data.Map_PosX, data.Map_PosY, 0});
    Sprite_Check->SetSpriteName(TeleportUI::GetFieldTypeIcon(data.FieldType));
    // A bracket in the internal name makes that name the shown one, less its brackets: group 3
    // with "Hollow [old] Crypt" reads "3.Hollow  Crypt". Without a bracket the label reads as the
    // list's row does.
    const std::string name = data.Name.find('[') != std::string::npos ? WithoutBrackets(data.Name) : data.TownName;
    Label_Name->SetText(Format("{0}.{1}", data.GroupID, name));
    // A kind without a label colour leaves the label's present colour alone.
    if (const std::optional<Color> color = TeleportUI::GetFieldTypeLabelColor(data.FieldType)) {
        Label_Name->SetColor(*color);
    }
    Sprite_Bg->SetSpriteName(TeleportUI::GetFieldTypePanelDeco(data.FieldType));
}

// One tap on a label both selects the map and opens its local map, where a row of the list wants
// two. A label whose map has no row does nothing.
void WorldMapLabelUI::OnClickSlot() {
    WorldMapUI& map = *WorldMapUI::Instance;
    WorldMapSlotUI* row = Data ? map.RowOf(Data->ID) : nullptr;
    if (!row) return;
    row->Toggle_Select->SetValue(true);
    map.SelectSlot(*row);
    map.OnClickSlot(*row);
}

void WorldMapLabelUI::MoveLeftList() {
    WorldMapUI& map = *WorldMapUI::Instance;
    const RowList<WorldMapSlotUI>& rows = map.Rows();
    const auto row = std::ranges::find_if(rows, [&](const Ref<WorldMapSlotUI>& slot) {
        return Data && slot->_tableData && slot->_tableData->ID == Data->ID;
    });
    if (row == rows.end()) return;
    (*row)->Toggle_Select->SetValue(true);
    // A share of the list's length, as a drag amount: the first row at the top, the last at the bottom.
    const size_t n = rows.size(), r = static_cast<size_t>(row - rows.begin());
    // Row 3 of 7 gives 3 / 6 = 0.5; with 900 of content in a view 300 high the room is 600 and the
    // offset 300. A single row would divide by zero, hence the test.
    const float share = n > 1 ? static_cast<float>(r) / static_cast<float>(n - 1) : 0.0f;
    ScrollView& list = *map.ScrollView_SlotList;
    // A list shorter than its view has no room, so it stays at the top.
    const float room = std::max(0.0f, list.ContentExtent().y - list.Height());
    list.SetOffset({list.Offset().x, share * room});
}

void WorldMapUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Table_Slot, ScrollView_SlotList, Res_TeleportSlotUI, Obj_WorldMap, Obj_WorldMapLabel, Res_WorldMapLabel,
                ScrollView_Map, Slider_MapSize, Sprite_MySlotImg, Label_MySlotName, Label_MySlotLevel, _mapSizeList);
    VOSK_METHODS(OnClickMySlotUI, OnClickCurrentZone, OnDefaultMap, OnClickPlus, OnClickMinus, OnSliderChange);
}

void WorldMapUI::OnCreate() {
    Instance = *this;
    _slotList.Bind(Res_TeleportSlotUI, Table_Slot->Object());
    _slotLabelList.Bind(Res_WorldMapLabel, Obj_WorldMapLabel->Object());
    // The layout gives at least two scales.
    if (_mapSizeList.size() < 2) _mapSizeList = {1, 1};
    const int n = static_cast<int>(_mapSizeList.size());
    // Slider distance between two neighbouring scales: 5 scales leave 4 gaps of 0.25. At least two
    // scales are needed, or this divides by zero.
    sizeRatio = 1.0f / static_cast<float>(n - 1);
    Slider_MapSize->SetSteps(n);
    Slider_MapSize->SetValue(1);
    currentSizeNum = n - 1;
}

void WorldMapUI::Show() {
    SetActive(true);
    if (TeleportUI::Instance) TeleportUI::Instance->SetActiveFieldTab(true);
    if (_slotList.empty()) {
        for (const WorldMapTableData& data : WorldMapTable::TableList()) {
            if (!data.IsMapView) continue;
            // Label and row are added in the same pass, so index i means the same map in both
            // lists. `UpdateSlotList` and `ReselectAfterTwoFrames` depend on that.
            _slotLabelList.Add().SetSlot(data);
            _slotList.Add().SetSlot(data, ScrollView_SlotList, false);
        }
    }
    if (_slotList.empty()) return;
    const int i = GetCurrentZone();
    Toggle::ClearCurrent();
    // Must come before `UpdateSlotList`, which looks for a row that is on to remember it.
    _slotList[i].Toggle_Select->SetValue(true);
    UpdateSlotList();
    UpdateMySlotUI(*_slotList[i]._tableData);
    OnDefaultMap();
}

void WorldMapUI::Hide() { SetActive(false); }

// The result is an index to use at once, and 0 also stands for "not found", so callers check first
// that the list is not empty.
int WorldMapUI::GetCurrentZone() const {
    const WorldManager* world = WorldManager::Instance;
    const auto lastRowOf = [&](int32_t mapID) -> std::optional<int> {
        // Searches from the end, so of two rows with the same map ID the later one wins.
        for (size_t i = _slotList.size(); i-- > 0;) {
            if (_slotList[i]._tableData->ID == mapID) return static_cast<int>(i);
        }
        return std::nullopt;
    };
    // When the map before the instance has no row, the search goes on with the player's own map
    // number.
    if (world && world->_currentWorldmapData && world->_currentWorldmapData->IsInstance && world->BeforWorldmapData) {
        if (const auto row = lastRowOf(world->BeforWorldmapData->ID)) return *row;
    }
    if (!MyCharacterInfo::Instance) return 0;
    return lastRowOf(MyCharacterInfo::Instance->_characterInfo._mapNum).value_or(0);
}

void WorldMapUI::UpdateSlotList() {
    if (_slotList.empty() || !TeleportUI::Instance) return;
    int remembered = 0;
    for (size_t i = 0; i < _slotList.size(); ++i) {
        WorldMapSlotUI& row = _slotList[i];
        // Tabs count from 0 and kinds from 1, as 0 is `None`: a `DUNGEON` map, kind 3, asks for
        // tab 2.
        const bool shown = TeleportUI::Instance->IsFieldTabOn(row._tableData->FieldType - 1);
        // Reads the row's state before the next line changes it. With no row both shown and on,
        // the first row is taken.
        if (shown && row.IsActive() && row.Toggle_Select->Value()) remembered = static_cast<int>(i);
        row.SetActive(shown);
        _slotLabelList[i].SetActive(shown);
    }
    Table_Slot->Reposition();
    // Of several tab changes in a row, only the last may reselect; an older routine would bring
    // back its own row.
    StopRoutine("Reselect");
    StartRoutine(ReselectAfterTwoFrames(remembered), "Reselect");
}

Routine WorldMapUI::ReselectAfterTwoFrames(int row) {
    co_await EndOfFrame();
    co_await EndOfFrame();
    if (row >= static_cast<int>(_slotList.size())) co_return;
    Toggle& toggle = *_slotList[row].Toggle_Select;
    // The remembered toggle may be on already; the reset lets turning it on count as a change
    // again.
    toggle.ResetSilently();
    toggle.SetValue(true);
    _slotLabelList[row].MoveLeftList();
}

void WorldMapUI::SelectSlot(WorldMapSlotUI& slot) {
    _currentSelectData = slot._tableData;
    // The order matters: reset the scroll, place the picture, then restrict it, since the bounds
    // check has to see the new position. The picture moves opposite to the label: a map at (120,
    // -40) puts it at (-120, 40).
    ScrollView_Map->ResetPosition();
    // The label sits at its map's point of the picture, whatever the zoom.
    Obj_WorldMap->Object().SetLocalPosition({-slot._tableData->Map_PosX, -slot._tableData->Map_PosY, 0});
    UpdateScrollViewPosition();
}

void WorldMapUI::OnClickSlot(WorldMapSlotUI& slot) {
    if (slot._tableData) LocalMapUI::Instance->ShowLocalMap(*slot._tableData);
}

void WorldMapUI::UpdateMySlotUI(const WorldMapTableData& data) {
    Sprite_MySlotImg->SetSpriteName(TeleportUI::GetFieldTypeIcon(data.FieldType));
    Label_MySlotName->SetText(RowName(data));
    Label_MySlotLevel->SetText(LevelText(data));
}

void WorldMapUI::OnClickMySlotUI() {
    // The selection is only a condition here; the map that opens is the player's, not the selected
    // one.
    if (!_currentSelectData || _slotList.empty()) return;
    LocalMapUI::Instance->ShowLocalMap(*_slotList[GetCurrentZone()]._tableData);
}

void WorldMapUI::OnClickCurrentZone() {
    // Goes through the row's own click, so it acts only while that row's toggle is on.
    if (!_slotList.empty()) _slotList[GetCurrentZone()].OnClick_Slot();
}

WorldMapSlotUI* WorldMapUI::RowOf(int32_t mapID) const {
    return _slotList.Find([&](const WorldMapSlotUI& row) { return row._tableData && row._tableData->ID == mapID; });
}

void WorldMapUI::OnDefaultMap() {
    // The middle step, rounded up for an even count: 5 scales start at step 2 with the slider at
    // 0.5, and 4 scales at step 2 with it at two thirds.
    currentSizeNum = static_cast<int>(_mapSizeList.size()) / 2;
    Slider_MapSize->SetValue(sizeRatio * static_cast<float>(currentSizeNum));
    ApplyZoom();
}

void WorldMapUI::OnClickPlus() {
    if (currentSizeNum < static_cast<int>(_mapSizeList.size()) - 1) ++currentSizeNum;
    Slider_MapSize->SetValue(sizeRatio * static_cast<float>(currentSizeNum));
    ApplyZoom();
}

void WorldMapUI::OnClickMinus() {
    if (currentSizeNum > 0) --currentSizeNum;
    Slider_MapSize->SetValue(sizeRatio * static_cast<float>(currentSizeNum));
    ApplyZoom();
}

void WorldMapUI::OnSliderChange() {
    // Snaps to the nearest step: with gaps of 0.25, a slider at 0.6 gives 2.4 and so step 2. A
    // value set by the buttons comes back as the same step.
    const float steps = std::nearbyint(Slider_MapSize->Value() / sizeRatio);
    // `ApplyZoom` indexes the scales without a check, so every path to it must keep the step
    // within the list.
    currentSizeNum = std::clamp(static_cast<int>(steps), 0, static_cast<int>(_mapSizeList.size()) - 1);
    ApplyZoom();
}

void WorldMapUI::ApplyZoom() {
    const float v = _mapSizeList[static_cast<size_t>(currentSizeNum)];
    Obj_WorldMap->Object().SetLocalScale({v, v, 1});
    UpdateScrollViewPosition();
}

void WorldMapUI::UpdateScrollViewPosition() { ScrollView_Map->RestrictWithinBounds(); }

}  // namespace vosk
