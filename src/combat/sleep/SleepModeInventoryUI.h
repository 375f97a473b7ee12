#pragma once

#include "ui/shared/RowList.h"

namespace vosk {

class Label;
class Sprite;
class Toggle;
struct DropItemInfo;
struct ItemTableData;

/// One kind of item that was picked up during sleep. Selecting it shows its name.
class SleepModeSlotUI : public Component {
    VOSK_COMPONENT(SleepModeSlotUI, Component)

public:
    void OnUpdate() override;
    void SetSlotInfo(const ItemTableData& data);
    /// Counts pick-ups, whatever quantity each held.
    void AddItemCount();
    const ItemTableData* ItemData() const { return _itemData; }
    int Count() const { return currentCount; }

private:
    void OnChangeToggle_SleepModeSlot();
    void OnClick_SleepModeSlot();
    void OnMousePress();
    void OnMouseRelease() { _longPress.Stop(); }

    const ItemTableData* _itemData = nullptr;
    int currentCount = 1;
    ChangeStamp _lastUpdateTime = 0;
    RoutineHandle _longPress;

    Ref<Sprite> Sprite_Slot, Sprite_Icon;
    Ref<Label> Label_Count;
    Ref<Toggle> itemToggle;
};

/// What was picked up since sleep mode began, oldest first.
class SleepModeInventoryUI : public Component {
    VOSK_COMPONENT(SleepModeInventoryUI, Component)

public:
    static constexpr size_t kMaxSlot = 36;

    static inline Ref<SleepModeInventoryUI> Instance;

    void OnCreate() override { _slotList.Bind(Res_ItemSlotUI, *_listTable); }
    void AddItemList(const DropItemInfo& drop);
    void ClearItemSlot() { _slotList.Clear(); }
    /// Kinds of item listed.
    size_t ItemCount() const { return _slotList.size(); }
    bool Lists(int32_t itemTID) const;
    /// Pick-ups that the list shows.
    int PickUpCount() const;

private:
    RowList<SleepModeSlotUI> _slotList;
    Ref<SceneObject> _listTable;
    Ref<SleepModeSlotUI> Res_ItemSlotUI;
};

}  // namespace vosk
