/*
 * Shows one row of the multiple enchant and the mark for its last result. ShowResult clears the
 * old mark and its timer, then picks one of three marks; success and failure go out after
 * kMarkSeconds, while the mark for a refused attempt stays until the marks are next cleared.
 * Emptying the row clears item and marks together.
 */
#include "upgrades/enchant/ItemEnchantSlotUI.h"

#include "items/data/ClientItemInfo.h"
#include "items/slot/ItemSlotUI.h"
#include "ui/shared/Messages.h"
#include "upgrades/enchant/EnchantResults.h"
#include "widgets/Label.h"

namespace vosk {
namespace {

constexpr std::string_view kHideMark = "HideMark";

}  // namespace

void ItemEnchantSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Slot, Obj_EnchantProgress, Obj_EnchantSuccess, Obj_EnchantFail, Obj_EnchantCant, Label_Success);
    VOSK_FIELDS(Label_Fail, Label_Cant);
}

void ItemEnchantSlotUI::OnCreate() {
    AllHideObject();
    Label_Success->SetText(GetText("GemStoneEnchantSuccess"));
    Label_Fail->SetText(GetText("GemStoneEnchantFail"));
    Label_Cant->SetText(GetText("SL_CantProgress"));
}

void ItemEnchantSlotUI::AllHideObject() {
    // The timer goes with the marks. If a failure is shown at 0 s and another at 1 s, the first
    // timer would hide the second mark at 1.5 s instead of 2.5 s.
    StopRoutine(kHideMark);
    for (SceneObject* mark :
         {Obj_EnchantProgress.Get(), Obj_EnchantSuccess.Get(), Obj_EnchantFail.Get(), Obj_EnchantCant.Get()}) {
        mark->SetActive(false);
    }
}

void ItemEnchantSlotUI::ShowResult(int result) {
    AllHideObject();
    SceneObject* mark = Obj_EnchantCant.Get();
    switch (result) {
        case kItem_Enchant_Result_Success:
        case kItem_Enchant_Result_AttributeEnchant_Success:
        case kItem_Enchant_Result_Success_AttributeChange:
            mark = Obj_EnchantSuccess.Get();
            break;
        case kItem_Enchant_Result_Fail:
        case kItem_Enchant_Result_AttributeEnchant_Fail:
        case kItem_Enchant_Result_ProtectEnchantFail:
            mark = Obj_EnchantFail.Get();
            break;
        // Results outside the two groups mean that the attempt was refused, so this mark gets no
        // timer.
        default:
            Obj_EnchantCant->SetActive(true);
            return;
    }
    mark->SetActive(true);
    RunAfter(
        kMarkSeconds, [mark] { mark->SetActive(false); }, kHideMark);
}

void ItemEnchantSlotUI::SetEmptySlot() {
    Slot->SetEmptySlot();
    AllHideObject();
}

bool ItemEnchantSlotUI::IsEmpty() const { return !Slot->_item; }

// An empty row answers -1, so callers that gather UIDs test IsEmpty first.
int64_t ItemEnchantSlotUI::ItemUID() const { return Slot->_item ? Slot->_item->UID() : -1; }

}  // namespace vosk
