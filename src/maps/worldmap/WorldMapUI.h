#pragma once

#include "engine/scene/Component.h"
#include "ui/shared/RowList.h"

namespace vosk {

class Label;
class ScrollView;
class Slider;
class Sprite;
class TableLayout;
class Toggle;
class Widget;
struct WorldMapTableData;

/// A row of the world map's list, or, in local-map mode, the head of the local map that leads back.
class WorldMapSlotUI : public Component {
    VOSK_COMPONENT(WorldMapSlotUI, Component)

public:
    void SetSlot(const WorldMapTableData& data, ScrollView* scrollView, bool isLocalMap);
    void OnChangeSlot();
    /// The first tap selects the row, and the second acts on it.
    void OnClick_Slot();

    const WorldMapTableData* _tableData = nullptr;
    Ref<Toggle> Toggle_Select;
    bool IsLocalMap = false;

private:
    Ref<Label> Label_Name, Label_Level;
    Ref<Sprite> Sprite_Bg, Sprite_Icon;
    Ref<SceneObject> Obj_ESC_Btn, Obj_In;
};

/// A map's label on the world picture.
class WorldMapLabelUI : public Component {
    VOSK_COMPONENT(WorldMapLabelUI, Component)

public:
    void SetSlot(const WorldMapTableData& data);
    void OnClickSlot();
    /// Selects the label's row and scrolls the list to it.
    void MoveLeftList();

    const WorldMapTableData* Data = nullptr;

private:
    Ref<Sprite> Sprite_Check, Sprite_Bg, Sprite_TextBg;
    Ref<Label> Label_Name;
};

/// The world map of the teleport window: a picture to zoom and drag with a label per listed map, and a list of the
/// same maps that the window's kind tabs filter.
class WorldMapUI : public Component {
    VOSK_COMPONENT(WorldMapUI, Component)

public:
    static inline Ref<WorldMapUI> Instance;

    void OnCreate() override;

    void Show();
    void Hide();
    /// The row of the player's map: in an instance the map the player came from. 0 when it is not listed.
    int GetCurrentZone() const;
    void UpdateSlotList();
    void SelectSlot(WorldMapSlotUI& slot);
    void OnClickSlot(WorldMapSlotUI& slot);
    void UpdateMySlotUI(const WorldMapTableData& data);

    void OnDefaultMap();
    void OnClickPlus();
    void OnClickMinus();
    void OnSliderChange();

    /// The row of a map, or null.
    WorldMapSlotUI* RowOf(int32_t mapID) const;
    const RowList<WorldMapSlotUI>& Rows() const { return _slotList; }
    int ZoomStep() const { return currentSizeNum; }

    /// The selected map; the teleport window sets it too.
    const WorldMapTableData* _currentSelectData = nullptr;
    Ref<WorldMapSlotUI> Res_TeleportSlotUI;
    Ref<ScrollView> ScrollView_SlotList;

private:
    void OnClickMySlotUI();
    void OnClickCurrentZone();
    void ApplyZoom();
    void UpdateScrollViewPosition();
    Routine ReselectAfterTwoFrames(int row);

    Ref<TableLayout> Table_Slot;
    Ref<Widget> Obj_WorldMap, Obj_WorldMapLabel;
    Ref<WorldMapLabelUI> Res_WorldMapLabel;
    Ref<ScrollView> ScrollView_Map;
    Ref<Slider> Slider_MapSize;
    Ref<Sprite> Sprite_MySlotImg;
    Ref<Label> Label_MySlotName, Label_MySlotLevel;

    RowList<WorldMapSlotUI> _slotList;
    RowList<WorldMapLabelUI> _slotLabelList;
    std::vector<float> _mapSizeList;
    float sizeRatio = 1;
    int currentSizeNum = 0;
};

}  // namespace vosk
