#pragma once

#include "ui/shared/RowList.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

class Button;
class ClientItemInfo;
class ItemSlotUI;
class KeypadPublic;
class Label;
class ScrollView;
class TableLayout;
class Toggle;

/// The bag. Slot i always shows entry i of the inventory; the tabs only hide slots.
class InventoryUI : public WindowUI {
    VOSK_COMPONENT(InventoryUI, WindowUI)

public:
    static constexpr size_t kMaxSlot = 300;

    static inline Ref<InventoryUI> Instance;
    // What the bag's slots do.
    static void OnChangeToggle_InInventory(ItemSlotUI& slot);
    static void OnClick_InInventory(ItemSlotUI& slot);

    void OnCreate() override;
    void OnUpdate() override;
    void Show() override;
    void Hide() override;
    void ShowToggle();
    void OnCloseButtonClick() { Hide(); }

    void UpdateItemList();
    void UpdateInvenCountLabel();
    void UpdateLabelInventory();
    void UpdateItemSlotInfo(int64_t itemUID);
    void RemoveItem(int64_t itemUID);
    /// For a slot whose item has gone.
    void RemoveItemSlot(ItemSlotUI* slot);
    /// Takes `count` off the item, whether or not a slot shows it.
    void UpdateDeleteItem(int64_t uid, int64_t count);
    void OnClick_MoveCancel() { SetMoveMode(false); }
    void Send_ItemDelete(int32_t count);

    // The first such slot, or null.
    ItemSlotUI* CurrentSelectItem() const;
    ItemSlotUI* FindSlotFromEquipType(int equipSlotType) const;
    ItemSlotUI* FindSlotFromEquipTypeWithGrade(int equipSlotType, int grade) const;
    ItemSlotUI* FindSlotFromTableID(int32_t tableID) const;

    /// Brings a slot to the front for the quest guide, and returns where it was; -1 for none.
    int UpdateItemSiblingList(SceneObject* target);
    void ReturnItemSiblingList(SceneObject* target, int idx);
    /// Back to the top of the list.
    void ResetScrollPosition();

    /// The next slot to be selected is where `_moveItemUID` goes.
    bool _isMoveMode = false;
    int64_t _moveItemUID = -1;

private:
    ItemSlotUI* FindSlot(const std::function<bool(const ClientItemInfo&)>& matches) const;
    ItemSlotUI* FindSlotFromUID(int64_t uid) const;
    /// Null, with a toast of that key, when nothing is selected.
    std::shared_ptr<ClientItemInfo> SelectedItem(std::string_view refusal = "MsgSelectItem") const;
    void ResizePool(size_t count);
    void SetMoveMode(bool isOn);
    void Deselect();

    void OnChangeTab();
    void OnClick_ShowDetail();
    void OnClick_Move();
    void OnClick_Alignment();
    void OnClick_Btn_Decompose();
    void OnClick_ItemInvenExpand();
    void DragStartEvent();

    RowList<ItemSlotUI> _slotList;
    ChangeStamp _lastUpdateTime = 0;
    double _lastAlignmentTime = 0;

    std::vector<Ref<Toggle>> Toggle_ItemInven;
    Ref<ItemSlotUI> Res_ItemSlotUI;
    Ref<TableLayout> _listTable;
    Ref<ScrollView> _itemInvenScrollView;
    Ref<Label> Label_InvenCount, Label_Weight;
    Ref<Button> Btn_Move, Btn_MoveCancel;
    Ref<KeypadPublic> _keyPad;
};

}  // namespace vosk
