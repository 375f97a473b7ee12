#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class ClientItemInfo;
class ItemEquipSlotUI;

/// A panel of what the player wears. The character window holds two: `<EquipmentPanel name="_itemEquipInfoUI"/>` and
/// `<AccessoryPanel name="_accessoryInfoUI"/>`. A slot number that the panel lacks is ignored.
class ItemEquipInfoUI : public Component {
    VOSK_COMPONENT(ItemEquipInfoUI, Component)

public:
    void OnCreate() override { Hide(); }
    void Show();
    void Hide() { SetActive(false); }

    ItemEquipSlotUI* GetSlotFromServerSlotNumber(int slot) const;
    std::shared_ptr<ClientItemInfo> GetItemInfoFromSlotNumber(int slot) const;
    /// Binds the slot to what the character record lists for it.
    void UpdateEquipSlotInfo(int slot);
    void UpdateEachSlot(int slot) { UpdateEquipSlotInfo(slot); }
    void SetEmptySlot(int slot);

private:
    void OnClick_Enchant();

    std::vector<Ref<ItemEquipSlotUI>> EquipSlots;
};

}  // namespace vosk
