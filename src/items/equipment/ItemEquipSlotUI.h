#pragma once

#include "engine/scene/Component.h"
#include "items/data/ItemEnums.h"

namespace vosk {

class ClientItemInfo;
class ItemSlotUI;
class Sprite;

/// One place where something is worn: `<ItemEquipSlotUI Type_EquipSlotType="0"/>`.
class ItemEquipSlotUI : public Component {
    VOSK_COMPONENT(ItemEquipSlotUI, Component)

public:
    void OnCreate() override;
    void OnUpdate() override;

    /// -1, or a UID that is not in the inventory, empties it.
    void SetSlotInfo(int64_t itemUID);
    void UpdateInfo();
    void OnSlotClick();

    const std::shared_ptr<ClientItemInfo>& Item() const { return _item; }
    int64_t GetItemUID() const { return _itemUID; }

    /// An `ItemEquipSlotTypeEnum`.
    int Type_EquipSlotType = kEquipSlot_None;
    Ref<ItemSlotUI> ItemSlot;

private:
    std::shared_ptr<ClientItemInfo> _item;
    int64_t _itemUID = -1;
    ChangeStamp _lastUpdateTime = 0;
    Ref<Sprite> Sprite_EmptyIcon;
};

}  // namespace vosk
