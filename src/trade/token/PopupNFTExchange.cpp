/*
 * Runs the confirm step for moving one item between the bag and the wallet. Push stores the item
 * and the direction, fills the window and notes whether the player holds enough to pay the fee.
 * OnClick_Confirm works from that stored state, so it relies on an earlier Push. It closes the
 * window before checking anything, so after a refusal the player sees a toast and has to open the
 * pop-up again.
 */
#include "trade/token/PopupNFTExchange.h"

#include "foundation/tables/GlobalTable.h"
#include "items/detail/ItemDetailInfoUI.h"
#include "items/inventory/ItemInven.h"
#include "items/slot/ItemSlotUI.h"
#include "network/Network.h"
#include "trade/token/NFTExchangeUI.h"
#include "ui/shared/CostView.h"
#include "ui/shared/Messages.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/InputField.h"
#include "widgets/Label.h"
#include "wire/TradeMessages.h"

namespace vosk {
namespace {

struct Fee {
    int32_t tid;
    int64_t count;
};

// Reads the global table at each call. Any mode other than kExport gets the import fee.
Fee FeeOf(PopupNFTExchange::NFTExchangeMode mode) {
    if (mode == PopupNFTExchange::NFTExchangeMode::kExport)
        return {GlobalTable::Note("NFT_Export_Cost_ItemTID"), GlobalTable::Note("NFT_Export_Cost_ItemCount")};
    return {GlobalTable::Note("NFT_Import_Cost_ItemTID"), GlobalTable::Note("NFT_Import_Cost_ItemCount")};
}

}  // namespace

void PopupNFTExchange::Declare(ClassInfo& type) {
    VOSK_FIELDS(Input_Secret, Obj_InputSecret, ItemSlot_TargetItem, Label_Title, Label_ItemName, Label_ExportTIp,
                Label_BtnConfirm, _currentCost, _btnCost);
    VOSK_METHODS(OnClick_Confirm, OnClick_DetailInfo, OnClick_Close);
}

void PopupNFTExchange::OnCreate() {
    ItemSlot_TargetItem->SetOnlyIcon();
    SetActive(false);
}

void PopupNFTExchange::Hide() {
    // Closing and confirming both come through here, so the typed secret doesn't stay in the field
    // once the window is gone.
    Input_Secret->SetText({});
    WindowUI::Hide();
    // Over the exchange, which covers the screen, the strip stays away.
    const bool isCovered = NFTExchangeUI::Instance && NFTExchangeUI::Instance->IsActive();
    if (TopInfoUI::Instance && !isCovered) TopInfoUI::Instance->ShowExpInfo();
}

void PopupNFTExchange::Push(const ItemPtr& item, NFTExchangeMode mode) {
    _item = item;
    // A null item opens nothing, but it has already replaced the old one, so a confirm after it
    // sends nothing.
    if (!_item) return;
    WindowUI::Show();
    if (TopInfoUI::Instance) TopInfoUI::Instance->HideExpInfo();
    _currentMode = mode;
    const Fee fee = FeeOf(mode);
    ItemSlot_TargetItem->SetSlotInfo(_item);
    const int64_t held = ItemInven::Instance->GetMyItemCount(fee.tid);
    _currentCost->Show(fee.tid, held);
    _btnCost->Show(fee.tid, fee.count);
    const bool isExport = mode == NFTExchangeMode::kExport;
    Label_Title->SetText(GetText(isExport ? "popupNFT_Export_Title" : "popupNFT_Import_Title"));
    Label_ExportTIp->SetText(GetText(isExport ? "popupNFT_Export_Tip" : "popupNFT_Import_Tip"));
    Label_BtnConfirm->SetText(GetText(isExport ? "SL_BtnExrpot" : "SL_Btn_Import"));
    const ItemTableData* data = _item->TableData();
    Label_ItemName->SetText(data ? data->GetName() : std::string());
    // Holding exactly the fee is enough: with a fee of 5, holding 4 sets the flag and holding 5
    // clears it. Confirm reads this result and doesn't count again.
    _isNotEnoughCostItem = held < fee.count;
    Obj_InputSecret->SetActive(true);
    Input_Secret->SetText({});
    Input_Secret->SetPlaceholder(GetText("Input_Secret_default"));
}

void PopupNFTExchange::OnClick_DetailInfo() {
    if (_item) ItemDetailInfoUI::Instance->Show(_item, true);
}

void PopupNFTExchange::OnClick_Confirm() {
    // Taken before the pop-up closes, which wipes the field whatever follows.
    const std::string secret = Input_Secret->Text();
    Hide();
    if (_currentMode == NFTExchangeMode::kNone || !_item) return;
    if (secret.empty()) return Toast("Input_Secret_default");
    if (_isNotEnoughCostItem) return Toast("kBAccount_NFTExport_Result_NotEnoughCost");
    if (_currentMode == NFTExchangeMode::kExport)
        return Network::Request(PacketHelper::C2S_BAccount_NFTExport_Send, _item->UID(), secret);
    // Only an import puts something into the bag, so the export above skips this check.
    if (ItemInven::Instance->IsInventoryFull()) return Toast("kBAccount_NFTImport_Result_InventoryFull");
    Network::Request(PacketHelper::C2S_BAccount_NFTImport_Send, _item->UID(), secret);
}

}  // namespace vosk
