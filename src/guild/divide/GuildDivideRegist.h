#pragma once

#include "guild/divide/GuildDivideUI.h"
#include "ui/shared/RowList.h"

namespace vosk {

class BagShelf;
class ClientItemInfo;
class GuildDivideRegistWindowUI;
class GuildExchangeSlot;
class ItemSlotUI;
class ScrollView;
class TableLayout;
class Widget;

/// The register tab of the guild exchange: the bag's tradable items, one of which is offered through the registration
/// pop-up, and the listings that the player may withdraw: a member's own, or a manager's every one, own first.
class GuildDivideRegist : public Component {
    VOSK_COMPONENT(GuildDivideRegist, Component)

public:
    static inline Ref<GuildDivideRegist> Instance;

    /// Whether the picker offers an item: tradable and not worn.
    static bool IsRegistrable(const ClientItemInfo& item);
    /// What a bag slot does on the register tab: the first tap selects, the second opens the pop-up.
    static void OnChangeToggle_Picker(ItemSlotUI& slot);

    void OnCreate() override;
    void OnLateUpdate() override;

    void Show();
    void Hide();
    void UpdateItemList();
    void UpdateRegistList(const std::vector<GuildExchangeListing>& itemList);
    void OnClickRegist();
    void Send_C2S_GuildItem_Exchange_SellRegistCancel(const int64_t& exchangeUID);

    const RowList<GuildExchangeSlot>& Rows() const { return _sellItemList; }
    BagShelf& Bag() const;

private:
    void Recv_S2C_GuildItem_Exchange_SellRegistCancel(uint8_t result, int64_t exchangeUID);

    Ref<BagShelf> _bag;
    Ref<Widget> Obj_Empty;
    Ref<TableLayout> Table_SellItemList;
    Ref<ScrollView> ScrollVIew_SellItemList;
    Ref<GuildExchangeSlot> Res_SlotGuildDivideResist;
    RowList<GuildExchangeSlot> _sellItemList;
    bool _isReposition_SellItemList = false;
};

}  // namespace vosk
