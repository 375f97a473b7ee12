#pragma once

#include "engine/scene/Routine.h"
#include "ui/shared/RowList.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

class ClientItemInfo;
class DragScrollSlotPanel;
class ItemSlotUI;
class Label;
class ScrollView;
class Sprite;
class TableLayout;
class Widget;
struct ItemCreateRefundItem;
struct ItemCreateTableData;
struct ItemTableData;

/// One crafted unit of the result window, face down until it is turned over.
class ItemCreateSlotUI : public Component {
    VOSK_COMPONENT(ItemCreateSlotUI, Component)

public:
    void Set(const ItemTableData& product, int16_t result, int32_t count);
    void ShowItem(bool playSound);
    void ShowEffect();
    void HideEffect();
    void ShowSuccessObj(bool playSound);
    void ShowFailObj(bool playSound);
    void ShowCancelObj(bool playSound);
    bool IsShown() const { return _isShown; }

    int16_t _result = 0;
    Ref<SceneObject> Obj_Fx;

private:
    Ref<Sprite> Sprite_Grade, Sprite_BG, Sprite_Icon;
    Ref<Label> Label_Enchant, Label_Count, SL_Success, SL_Fail, SL_Cancel;
    Ref<SceneObject> Obj_Info;
    bool _isShown = false;
};

/// The crafts of one reply, ten to a page, turned over by taps, in turn or all at once.
class ItemCreateResultUI : public WindowUI {
    VOSK_COMPONENT(ItemCreateResultUI, WindowUI)

public:
    static inline Ref<ItemCreateResultUI> Instance;

    void OnCreate() override;
    void Show() override;
    void Hide() override;
    void OnClick_CloseButton() { Hide(); }
    void OnClick_TouchScreen(bool playSound);
    void OnClick_AllOpen();
    void OnClick_Skip();

    const std::vector<Ref<ItemCreateSlotUI>>& Rows() const { return _resultList; }
    int OpenCount() const { return _openCount; }
    int Page() const;

    int _successCount = 0, _failCount = 0, _cantProgressCount = 0, _openCount = 0;

private:
    Routine skipAnimation();
    void OnClick_TouchScreenSound() { OnClick_TouchScreen(true); }

    Ref<Label> Label_Success_Count, Label_Fail_Count, Label_CantProgress_Count;
    Ref<SceneObject> Button_TouchScreen, Obj_AllOpen, Obj_Skip, Obj_BtnConfirm, Obj_LabelResult, SL_TouchScreen;
    Ref<DragScrollSlotPanel> dragScrollPanel;
    /// The pages side by side, each a grid of ten.
    Ref<SceneObject> Grid_ResultList;
    std::vector<Ref<TableLayout>> Grid_Page;
    Ref<ItemCreateSlotUI> Res_ItemCreateResultSlotUI;
    std::vector<RowList<ItemCreateSlotUI>> _pages;
    /// In reply order.
    std::vector<Ref<ItemCreateSlotUI>> _resultList;
    void ClearRows();
};

/// One item that a failed craft gives back.
class ItemFailedReturnSlotUI : public Component {
    VOSK_COMPONENT(ItemFailedReturnSlotUI, Component)

public:
    void SetSlot(const ItemCreateRefundItem& refund, ScrollView* scrollView);
    static void OnClickDetail(ItemSlotUI& slot);

    std::shared_ptr<ClientItemInfo> info;

private:
    Ref<ItemSlotUI> _itemSlotUI;
    Ref<Label> Label_ItemName, Label_Count;
};

/// Lists what a recipe gives back when a craft fails.
class ItemCreateFailedReturnUI : public WindowUI {
    VOSK_COMPONENT(ItemCreateFailedReturnUI, WindowUI)

public:
    static inline Ref<ItemCreateFailedReturnUI> Instance;

    void OnCreate() override;
    void ShowUI(const ItemCreateTableData& data);
    void Hide() override;
    void OnClick_Confirm() { Hide(); }

    size_t RowCount() const { return _slotList.size(); }

private:
    Ref<ScrollView> ScrollView_List;
    Ref<TableLayout> Table_List;
    Ref<ItemFailedReturnSlotUI> Res_ItemFailedReturnSlotUI;
    RowList<ItemFailedReturnSlotUI> _slotList;
};

/// A result row of another kind, with its name and a mark that comes a moment after it shows. Scenes may place it;
/// the result window does not.
class ItemCreateResultSlotUI : public Component {
    VOSK_COMPONENT(ItemCreateResultSlotUI, Component)

public:
    void OnStart() override;
    void SetSlot(const ItemTableData& itemTableData, int16_t result, ScrollView* scrollView);
    void Show();

    int16_t _result = 0;

private:
    Routine ShowMark(Ref<SceneObject> mark);

    Ref<Sprite> Sprite_ItemIcon;
    Ref<Label> Label_ItemName, SL_Success, SL_Fail, SL_CantProgress, Label_CantProgress;
    Ref<SceneObject> Obj_Success, Obj_Fail, Obj_CantProgress;
};

/// A window of the crafting family with no content of its own.
class PopupFailedReturnWindowUI : public WindowUI {
    VOSK_COMPONENT(PopupFailedReturnWindowUI, WindowUI)

public:
    void Show() override {}
    void Hide() override { SetActive(false); }
};

}  // namespace vosk
