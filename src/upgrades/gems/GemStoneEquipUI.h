#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "ui/shared/RowList.h"

namespace vosk {

class ItemEquipSlotUI;
class ItemSlotUI;
class Label;
class ScrollView;
class TableLayout;
class Toggle;

/// The Equip tab of the gem window: the six worn gems, the owned gems to put on or take off, and the set bonus that
/// the worn grades earn.
class GemStoneEquipUI : public Component {
    VOSK_COMPONENT(GemStoneEquipUI, Component)

public:
    static constexpr size_t kMaxSlot = 300;
    /// The panel's slots follow the bonus table's columns: Amber, Onyx, Garnet, Zircon, Emerald, Iolite.
    static constexpr std::array<int, 6> kSlotOrder = {25, 26, 27, 28, 30, 29};

    static inline Ref<GemStoneEquipUI> Instance;
    /// What a slot of the gem bag does.
    static void OnChangeToggle_GemStoneInven(ItemSlotUI& slot);

    void OnCreate() override;
    void OnFixedUpdate() override;
    void Show();
    void Hide();

    /// Redraws the panel slot of an equipment slot from the character's equipment, then the list and the bonus.
    void UpdateEquipSlotInfo(int slot);
    /// Empties the panel slot of an equipment slot, then redraws the list and the bonus.
    void SetEmptySlot(int slot);
    ItemEquipSlotUI* GetSlotFromServerSlotNumber(int slot) const;

    /// The UIDs that the list shows, in order.
    std::vector<int64_t> ListedUIDs() const;
    const ItemSlotUI* ListSlotOf(int64_t uid) const;
    ItemEquipSlotUI& EquipSlot(size_t index) const;
    /// The six grades that the bonus is looked up by.
    std::array<int32_t, 6> BonusKey() const;

private:
    void OnChangeTab();
    void UpdateLabel();
    void UpdateItemList();
    void BindEquipSlots();
    void DragStartEvent();

    std::vector<Ref<ItemEquipSlotUI>> EquipSlots;
    Ref<Label> Label_Name, Label_Option, Label_OptionValue, SL_Empty;
    std::vector<Ref<Toggle>> Toggle_Tabs;
    Ref<vosk::ScrollView> ScrollView;
    Ref<TableLayout> Table_Slots;
    Ref<ItemSlotUI> Res_ItemSlotUI;

    RowList<ItemSlotUI> _itemList;
    size_t _configuredRows = 0;
    int _selected = -1;
    int64_t _lastUpdateTime = 0;
};

}  // namespace vosk
