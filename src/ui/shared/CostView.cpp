#include "ui/shared/CostView.h"

#include "engine/text/Format.h"
#include "items/data/ClientItemInfo.h"
#include "items/data/Currencies.h"
#include "items/data/ItemTable.h"
#include "items/inventory/ItemInven.h"
#include "ui/shell/LinkObject.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {

void CostView::Declare(ClassInfo& type) { VOSK_FIELDS(_costIcon, _costAmount); }

void CostView::Show(int32_t paymentTID, int64_t amount) {
    const ItemTableData* payment = ItemTable::GetProperty(paymentTID);
    _costIcon->SetActive(payment != nullptr);
    if (payment) _costIcon->SetSprite(LinkObject::Instance->GetItemSubTypePopupAtlas(*payment), payment->IconID);
    _costAmount->SetText(FormatAmount(amount));
}

int64_t CostView::OwnedAmount(int32_t paymentTID) {
    if (paymentTID == kGoldTID) return MyCharacterInfo::Instance->GetGoldCount();
    if (paymentTID == kRubyTID) return MyCharacterInfo::Instance->GetRubyCount();
    const auto stack = ItemInven::Instance->GetItemInfoFromTableID(paymentTID);
    return stack ? stack->Count() : 0;
}

std::string CostView::PaymentName(int32_t paymentTID) {
    const ItemTableData* payment = ItemTable::GetProperty(paymentTID);
    return payment ? payment->Name : "";
}

}  // namespace vosk
