#pragma once

#include "guild/divide/GuildDivideUI.h"
#include "items/data/ClientItemInfo.h"
#include "wire/GuildItemExchangeHistoryInfo.h"

namespace vosk {

class ItemSlotUI;
class Label;
class ScrollView;

/// One row of the guild exchange: an item that nobody owns, from a listing or a statement record, with what the row's
/// layout shows of it and one button whose caption and action its tab gives. The buy tab, the register tab and the
/// trade statement share it.
class GuildExchangeSlot : public Component {
    VOSK_COMPONENT(GuildExchangeSlot, Component)

public:
    using Action = std::function<void(GuildExchangeSlot&)>;

    /// The item of a record, not owned, in the slot, with its name and the classes that can use it.
    void SetItem(const ItemInfo& info, ScrollView* scrollView);
    /// A listing, whose seconds count down on the record itself while the row shows. `sellerCaption`, when there is
    /// one, stands before the seller's name.
    void SetSlot(const GuildExchangeListing& info, ScrollView* scrollView, std::string_view sellerCaption = {});
    /// A finished listing of the trade statement: who listed it, who bought or withdrew it, when, and the seller's
    /// share.
    void SetSlot(const GuildItemExchangeHistoryInfo& info, ScrollView* scrollView);
    void SetAction(std::string_view caption, Action action);

    void OnClick_Action();

    const GuildExchangeListing& Info() const { return _info; }
    const ItemPtr& Item() const { return _item; }

private:
    void ShowTimeLeft();

    Ref<ItemSlotUI> Item_SlotUI;
    Ref<Label> Label_ItemName, Label_Class, Label_SellEndTimer, Label_RegisterName, Label_ItemPrice, Label_Btn,
        Label_Buyername;

    GuildExchangeListing _info;
    ItemPtr _item;
    Action _action;
};

}  // namespace vosk
