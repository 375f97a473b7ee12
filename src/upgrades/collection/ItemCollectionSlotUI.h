#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Button;
class Label;
class ScrollView;
class Sprite;
class Toggle;
struct ItemCollectionTableData;
struct ItemTableData;

/// One slot of a collection: the item it wants, whether it is filled, and whether an owned item could fill it.
class ItemCollectionItemSlotUI : public Component {
    VOSK_COMPONENT(ItemCollectionItemSlotUI, Component)

public:
    void SetSlot(const ItemCollectionTableData& row, int slotNumber);
    /// `isRegist` plays the registration mark, after the server has taken an item.
    void UpdateInfo(bool isRegist);
    void SetSelected(bool isSelected);
    /// With icons only, a tap does nothing.
    void SetIconOnly(bool isIconOnly);
    void OnChangeToggle();
    /// Whether any template of the slot has an owned item, neither locked nor worn, to fill it.
    bool HasFillCandidate() const;

    int32_t _collectionTableID = -1;
    int _slotNumber = -1;
    const ItemCollectionTableData* _collectionTableData = nullptr;
    /// The slot's templates that the item table has, main first.
    std::vector<const ItemTableData*> _itemTableData;
    bool IsCollected = false;

    Ref<Toggle> _toggle;
    Ref<Sprite> Sprite_Grade, Sprite_Icon, Sprite_Cover, Sprite_RedDot, Sprite_Select;
    Ref<Label> Label_Enchant;
    Ref<SceneObject> Obj_RegistFx;

private:
    Routine PlayRegistration();
};

/// One collection of the book: its name, options, progress and slots.
class ItemCollectionSlotUI : public Component {
    VOSK_COMPONENT(ItemCollectionSlotUI, Component)

public:
    void SetSlot(int32_t tableID, ScrollView* scrollView, bool isIconOnly);
    void OnClick_Shortcut();
    /// Shows the selection mark on that slot of this collection only.
    void ShowSelection(int32_t tableID, int slotNumber);
    ItemCollectionItemSlotUI* FindSlot(int slotNumber) const;

    int32_t TableID() const;

    const ItemCollectionTableData* _tableData = nullptr;
    std::vector<Ref<ItemCollectionItemSlotUI>> _itemSlots;
    Ref<Label> Label_Name, Label_Option, Label_Progress, Label_EndTime;
    Ref<SceneObject> Obj_Complete;
    Ref<Button> Btn_Shortcut;
};

}  // namespace vosk
