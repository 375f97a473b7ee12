#pragma once

#include <functional>
#include <string>
#include <vector>

#include "companions/follower/UICharacter.h"
#include "companions/window/CompanionExchange.h"
#include "engine/scene/Component.h"
#include "ui/shared/RowList.h"
#include "ui/shared/TabBar.h"

namespace vosk {

class Button;
class CompanionUI;
class ItemSlotUI;
class Label;
class ScrollView;
class Sprite;
class TableLayout;
class Toggle;
class Widget;
struct CompanionFamily;
struct CompanionTableData;

// The panels that the doll window and the card window both have.

/// The stat lines of a row's buff: the names in one text and the values in the other, line beside line.
struct CompanionStatLines {
    std::string names, values;
};
CompanionStatLines StatLinesOf(const CompanionTableData& row);

/// The row's model under `anchor`, playing "idle", black when not owned; null when the model cannot be loaded.
UICharacter* PlaceCompanionModel(const CompanionFamily& family, const CompanionTableData& row, SceneObject& anchor,
                                 bool isOwned);

/// One doll or card: the copies beyond the first, and its lock and new marks.
class CompanionCardSlot : public Component {
    VOSK_COMPONENT(CompanionCardSlot, Component)

public:
    /// Dolls and cards number their kinds differently on the wire of no message, so one numbering serves both.
    enum SlotType { kInfoListSlot, kChangeSlot, kCollectionSlot, kDeCompositionSlot };

    void OnCreate() override;
    void OnDisable() override;

    /// `tableID` -1 keeps the row; `count` is the owned stack's, so `_count` becomes one less.
    void SetSlotInfo(CompanionUI& window, SlotType slotType, int32_t tableID, int64_t count, bool isLock,
                     ScrollView* scrollView, bool isNew);
    void SetCount(int64_t count);
    void UpdateCountLabel();
    void SetLabelCount(std::string_view text);
    void SetLock(bool isLock);
    void SetToggle();
    void SetButton();
    void SetIconOnly();
    void SetToggleGroup(int group);
    /// Silently off, then to `flag`, and then as if the player had changed it.
    void SetToggleValue(bool flag);
    /// The basic mark follows the row that the family's scrolls apply.
    void SetActiveBasicSetting();

    void OnChange_Toggle();
    void OnClick_Slot();

    const CompanionTableData* Row() const { return _row; }
    int32_t TableID() const;
    int64_t Count() const { return _count; }
    bool IsLock() const { return _isLock; }
    bool IsNew() const;
    SlotType Type() const { return _slotType; }

private:
    Ref<Widget> Obj_Basic;
    Ref<Label> Label_Basic, Label_Count, Label_Name, Label_Number;
    Ref<Sprite> Sprite_Bg, Sprite_Icon, Sprite_Class, Sprite_RedDot;
    Ref<Button> _button;
    Ref<Toggle> _toggle;
    Ref<Widget> Obj_Selected, Obj_SelectEffect, Obj_BlessEffect, Obj_ClickEffect, Obj_Lock;

    CompanionUI* _window = nullptr;
    const CompanionTableData* _row = nullptr;
    int64_t _count = -1;
    SlotType _slotType = kInfoListSlot;
    bool _isLock = false;
};

/// Every doll or card of the tables, one tile each, filtered by grade tab and by what the shown tab accepts.
class CompanionList : public Component {
    VOSK_COMPONENT(CompanionList, Component)

public:
    void SetUp(CompanionUI& window);
    void Show();
    void Hide();
    /// Back to no grade tab; with `listTabReflesh`, grade tab 0 is chosen again.
    void ShowReflesh(bool listTabReflesh);
    void OnToggleChange_Tab();
    void SetLock(int32_t tableID, bool isLock);
    /// Reloads every tile from the inventory.
    void UpdateSlotInfo();
    /// Filters, sorts, names and, on the first tab, selects.
    void RefleshList();
    void CardAddCount(int32_t tableID);
    /// The spare copies of the shown tiles of that grade.
    int64_t GetHaveGradeCount(int grade) const;
    /// The automatic choices of material: they tap tiles as the player would, for the synthesis, the
    /// decomposition and the blessing synthesis.
    void SetAutoSynthesis();
    void SetAutoBless();
    void SetAutoBlessSynthesis();
    /// Clears the new marks, once the list has been seen.
    void HideRedDot();
    void ResetListPosition();
    void SetActiveSlotBasicSet();

    // The class search of cards.
    void OnClickSearchPopup();
    void OnClickSearchConfirm();

    int GradeTab() const { return _gradeTab; }
    int FilterType() const { return _filterType; }
    const RowList<CompanionCardSlot>& Slots() const { return _slots; }
    CompanionCardSlot* Find(int32_t tableID) const;
    size_t MaxSlotCount() const { return _maxSlotCount; }

private:
    enum class AutoStep { kSkip, kPress, kStop };
    /// Walks the live list, which every press sorts again, from one end, pressing the tiles that `step` asks for;
    /// it stays on a position while a press there placed a copy and the tile now there has more to give.
    void AutoChoose(bool fromEnd, const std::function<AutoStep(const CompanionCardSlot&)>& step,
                    const std::function<int()>& placed);
    bool Accepts(const CompanionCardSlot& slot) const;

    std::vector<Ref<Toggle>> Toggle_GradeTab, Toggle_SearchTabs;
    Ref<TableLayout> Table_GradeTab;
    Ref<ScrollView> ScrollView_List;
    Ref<TableLayout> Table_List;
    Ref<CompanionCardSlot> Res_Slot;
    Ref<Widget> Obj_SearchPapup, Obj_BtnSearch;

    CompanionUI* _window = nullptr;
    RowList<CompanionCardSlot> _slots;
    size_t _maxSlotCount = 0;
    int _gradeTab = -1;
    bool _bisView = false;
    int _filterType = 0;
};

/// The doll or card of the selected tile: its turnable model, grade, name, stats and the buttons that use it.
class CompanionInfo : public Component {
    VOSK_COMPONENT(CompanionInfo, Component)

public:
    static constexpr float kHideSettingCoolTime = 10.0f;

    void SetUp(CompanionUI& window);
    void Show();
    void Hide();
    void UpdateScrollSlot();
    void OnChangeObj(CompanionCardSlot& slot);
    void SetLock(bool isActive);

    void OnClick_Btn_Apply();
    void OnClick_Btn_BasicSetting();
    void OnClick_Btn_Lock();
    void OnClick_Btn_Preview();
    void OnClick_Btn_HideSetting();
    void OnClick_Btn_HideGuide();

    /// The replies of the basic setting and of the own-look switch.
    void RecvBasic(int32_t tableID);
    void RecvShowOriginal(bool isShowOriginal);

    const CompanionTableData* Selected() const { return _selected; }
    UICharacter* Model() const { return _model.Get(); }
    /// Lit while the selected tile is new.
    bool IsNewMarkShown() const;
    void ShowNewMark(bool isNew);
    bool IsHide() const { return _isHide; }

private:
    void ShowModel(const CompanionTableData& row, bool isOwned);
    void Send_Transform_SetShowTransformOriginal();

    Ref<Button> Obj_ModelDummy;
    Ref<Label> Label_Grade, Label_Name, Label_Option, Label_OptionValue, Label_OptionMagic, Label_Apply,
        Label_BasicSetting, Label_Collection, Label_Notice;
    Ref<Sprite> Sprite_GradeMark, Sprite_Class;
    Ref<Widget> Btn_Lock, Obj_BasicCheck, Obj_HideCheck, Obj_PopUp, Obj_NewMark;
    std::vector<Ref<Widget>> Sprite_Lock, Obj_ModelBGEffect;
    Ref<ItemSlotUI> _itemSlotUI;
    Ref<Button> Btn_Apply, Btn_BasicSetting, Btn_HideSetting;

    CompanionUI* _window = nullptr;
    const CompanionTableData* _selected = nullptr;
    Ref<UICharacter> _model;
    bool _isHide = true;
    int _hideSettingTryCount = 0;
    double _hideSettingActivatedTime = 0;
};

}  // namespace vosk
