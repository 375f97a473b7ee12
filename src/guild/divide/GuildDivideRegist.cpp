/*
 * Offers bag items for sale to the guild and lists the sales that can be withdrawn. Show refreshes
 * the bag and asks GuildDivideUI to request the listings, which UpdateRegistList turns into rows.
 * Choosing an item opens the registration window; a row's button sends a withdrawal, and its reply
 * takes the row out. IsRegistrable is the one rule behind the filter, the slot buttons and the
 * action label, so they agree. Changes to the rows set a flag, and the layout follows in
 * OnLateUpdate.
 */
#include "guild/divide/GuildDivideRegist.h"

#include "foundation/util/SystemUtil.h"
#include "guild/core/Guild.h"
#include "guild/divide/GuildDivideRegistWindowUI.h"
#include "guild/divide/GuildExchangeSlot.h"
#include "items/counter/ItemShelf.h"
#include "items/data/ItemTable.h"
#include "items/slot/ItemSlotUI.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/shared/Messages.h"
#include "widgets/Button.h"
#include "widgets/ScrollView.h"
#include "widgets/TableLayout.h"
#include "widgets/Widget.h"
#include "wire/GuildContentMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

constexpr ResultText kCancelResults[] = {{0, "kItem_Exchange_SellRegistCancel_Result_Success"},
                                         {1, "kItem_Exchange_SellRegistCancel_Result_AlreadySell"},
                                         {2, "NotFoundGuild"}};
/// Withdrawn, or sold meanwhile: the listing is gone either way.
bool IsListingGone(uint8_t result) { return result == 0 || result == 1; }

}  // namespace

void GuildDivideRegist::Declare(ClassInfo& type) {
    VOSK_FIELDS(_bag, Obj_Empty, Table_SellItemList, ScrollVIew_SellItemList, Res_SlotGuildDivideResist);
    VOSK_METHODS(OnClickRegist);
}

bool GuildDivideRegist::IsRegistrable(const ClientItemInfo& item) {
    const ItemTableData* data = item.TableData();
    // An item without table data cannot be offered.
    return data && data->Exchange && !item.IsEquipped();
}

void GuildDivideRegist::OnCreate() {
    _sellItemList.Bind(Res_SlotGuildDivideResist, Table_SellItemList->Object());
    _bag->Configure(
        [](ItemSlotUI& slot) {
            slot.SetItemSlotUIType(ItemSlotUI::kGuildDivide);
            slot.SetToggleChangeEvent(&OnChangeToggle_Picker);
            slot.SetButtonClickEvent(&GuildDivideRegistWindowUI::OnClick_DivideInvenItem);
        },
        [](ItemSlotUI& slot) {
            // An item can stop being registrable while its slot is shown, for instance when it is
            // put on, so the button is checked apart from the filter.
            if (slot._item && !IsRegistrable(*slot._item)) SystemUtil::SetButtonEnable(slot.itemButton, false);
        });
    _bag->SetFilter(&IsRegistrable);
    // The tab stays open on a bag of up to 300 items.
    _bag->KeepOutOfViewStill();
    VOSK_HANDLE(S2C_GuildItem_Exchange_SellRegistCancel);
    // The tab starts hidden, with its slots and reply handler already set up, and waits for Show.
    SetActive(false);
}

void GuildDivideRegist::OnChangeToggle_Picker(ItemSlotUI& slot) {
    // An item that may not be offered gets an empty label in place of the registration one.
    slot.FollowSelection(
        [&slot] { slot.OfferAction(slot._item && IsRegistrable(*slot._item) ? "SL_Registration" : ""); });
}

void GuildDivideRegist::Show() {
    SetActive(true);
    _sellItemList.Clear();
    // The sign for an empty list stays off while the listings are on their way; UpdateRegistList
    // decides on it from the list it is given.
    Obj_Empty->SetActive(false);
    UpdateItemList();
    // A registration window left over from an earlier choice is closed.
    if (GuildDivideRegistWindowUI::Instance) GuildDivideRegistWindowUI::Instance->Hide();
    if (GuildDivideUI::Instance) GuildDivideUI::Instance->Send_C2S_GuildItem_Exchange_ListInfo_Send();
}

void GuildDivideRegist::Hide() { SetActive(false); }

BagShelf& GuildDivideRegist::Bag() const { return *_bag; }

// The shelf follows the bag by its change stamp each frame, and shows only the first 300 items.
void GuildDivideRegist::UpdateItemList() {
    _bag->UpdateItemList();
    _bag->Refilter();
}

void GuildDivideRegist::OnLateUpdate() {
    // Taking the flag down as it is read gives one layout pass for a frame, however many changes
    // set it.
    if (!std::exchange(_isReposition_SellItemList, false)) return;
    Table_SellItemList->Reposition();
    ScrollVIew_SellItemList->ResetPosition();
}

void GuildDivideRegist::UpdateRegistList(const std::vector<GuildExchangeListing>& itemList) {
    _sellItemList.Clear();
    const std::string& own = MyCharacterInfo::Instance->GetNickname();
    // Without a Guild instance the player counts as a normal member and sees just their own
    // listings.
    const bool isNormalMember = !Guild::Instance || Guild::Instance->_memberType == kGuildNormalMember;
    std::vector<GuildExchangeListing> chosen;
    // Two passes put the player's listings first and keep the given order within each group. For
    // player A and the list B1, A1, B2, a manager gets A1, B1, B2 and a normal member gets A1.
    for (const GuildExchangeListing& info : itemList) {
        if (info->_registerNickname == own) chosen.push_back(info);
    }
    if (!isNormalMember) {
        for (const GuildExchangeListing& info : itemList) {
            if (info->_registerNickname != own) chosen.push_back(info);
        }
    }
    Obj_Empty->SetActive(chosen.empty());
    if (chosen.empty()) return;
    const std::string seller = GetText("SL_Register");
    for (const GuildExchangeListing& info : chosen) {
        GuildExchangeSlot& row = _sellItemList.Add();
        row.SetSlot(info, ScrollVIew_SellItemList, seller);
        row.SetAction("SL_RegistCancel", [this](GuildExchangeSlot& shown) {
            // The listing is read from the row at the press, so the identifier sent is that of the
            // listing then shown.
            if (shown.Info()) Send_C2S_GuildItem_Exchange_SellRegistCancel(shown.Info()->_uid);
        });
    }
    // The rows are placed once, in the next OnLateUpdate, after the whole list is in.
    _isReposition_SellItemList = true;
}

// With no slot chosen nothing happens.
void GuildDivideRegist::OnClickRegist() {
    // Takes the first slot that is visible, filled and selected, then stops, so one item at most
    // goes to the registration window.
    for (const Ref<ItemSlotUI>& slot : _bag->Slots()) {
        if (!slot->IsActiveInHierarchy() || slot->IsEmpty() || !slot->IsToggleSelected()) continue;
        if (GuildDivideRegistWindowUI::Instance) GuildDivideRegistWindowUI::Instance->Show(slot->_item);
        return;
    }
}

void GuildDivideRegist::Send_C2S_GuildItem_Exchange_SellRegistCancel(const int64_t& exchangeUID) {
    // The row stays until the reply arrives, since the listing may have been sold in the meantime.
    Network::Request(PacketHelper::C2S_GuildItem_Exchange_SellRegistCancel_Send, exchangeUID);
}

void GuildDivideRegist::Recv_S2C_GuildItem_Exchange_SellRegistCancel(uint8_t result, int64_t exchangeUID) {
    ToastResult(kCancelResults, result);
    // A refusal keeps the row: the listing is still there.
    if (!IsListingGone(result)) return;
    bool isFound = false;
    _sellItemList.RemoveIf([&](const GuildExchangeSlot& row) {
        // Once one row has matched, isFound keeps the others. If the list was refilled and no
        // longer has this identifier, nothing is removed and no layout is asked for.
        if (isFound || !row.Info() || row.Info()->_uid != exchangeUID) return false;
        return isFound = true;
    });
    if (isFound) _isReposition_SellItemList = true;
}

}  // namespace vosk
