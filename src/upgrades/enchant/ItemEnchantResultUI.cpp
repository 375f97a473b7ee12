/*
 * Shows the outcome of an enchant behind a veil until the player taps. The caller passes the old
 * option text first, then the result item, then calls Show, which draws the veil and resets
 * _isShowResult. The first OnBackClick reveals success or failure according to the flags kept by
 * SetLines, and a later one goes on to close the panel. The same _isShowResult decides what the
 * back key may do.
 */
#include "upgrades/enchant/ItemEnchantResultUI.h"

#include "engine/animation/Animation.h"
#include "items/data/ClientItemInfo.h"
#include "items/data/ItemOptionText.h"
#include "items/slot/ItemSlotUI.h"
#include "ui/shared/Messages.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"

namespace vosk {
namespace {

constexpr std::string_view kVeilClip = "ResultUI_Veil", kSuccessClip = "ResultUI_Success", kFailClip = "ResultUI_Fail";
// The routine has a name so that Show, Hide and a new reveal can cancel a hide that is still
// waiting.
constexpr std::string_view kHideRoutine = "HideOutcome";

struct ResultLines {
    std::string_view success, fail, failSub;
};
constexpr ResultLines kItemLines{"Enchant_Sccuess", "Enchant_Fail_Protect", "Enchant_Fail"};
constexpr ResultLines kSkillLines{"SkillPromotion_Direct_Sucess", "SkillPromotion_Direct_Fail",
                                  "SkillPromotion_Fail_ReturnItmeGuide01"};

void ResetScrollViews(SceneObject& root) {
    for (ScrollView* view : root.GetAllInChildren<ScrollView>()) view->ResetPosition();
}

}  // namespace

void ItemEnchantResultUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(ItemSlot_SuccessItem, ItemSlot_EnchantItem, Label_SuccessResult, Label_FailResult, Label_FailResultSub);
    VOSK_FIELDS(Label_BeforeOption, Label_AfterOption, SL_Check_Result, SL_TabTheScreen, Obj_Veil, Obj_Success);
    VOSK_FIELDS(Obj_Fail);
    VOSK_METHODS(OnBackClick);
}

void ItemEnchantResultUI::OnCreate() {
    Instance = this;
    for (ItemSlotUI* slot : {ItemSlot_SuccessItem.Get(), ItemSlot_EnchantItem.Get()}) {
        slot->SetOnlyIcon();
        slot->SetItemSlotUIType(ItemSlotUI::kItemEnchant);
    }
    SetActive(false);
}

void ItemEnchantResultUI::OnStart() {
    _animation = Object().Get<Animation>();
    SL_Check_Result->SetText(GetText("CheckResult"));
    SL_TabTheScreen->SetText(GetText("TabTheScreen"));
}

// Must be called before the new record is written into the item, because the text is made from the
// item as it is at this moment.
void ItemEnchantResultUI::SetBeforeOption(const ItemSlotUI& slot) {
    Label_BeforeOption->SetText(slot._item ? ItemOptionText(*slot._item) : std::string());
}

void ItemEnchantResultUI::SetResultItem(const std::shared_ptr<ClientItemInfo>& item, bool isEnchantSuccess,
                                        bool isProtectEnchant) {
    // Success and failure have a slot of their own, and SetOption later reads the success slot.
    ItemSlotUI& slot = isEnchantSuccess ? *ItemSlot_SuccessItem : *ItemSlot_EnchantItem;
    slot.SetSlotInfo(item);
    slot.SetOnlyIcon();
    SetLines(true, isEnchantSuccess, isProtectEnchant);
}

void ItemEnchantResultUI::SetResultItem(const std::shared_ptr<ClientSkillInfo>& skill, bool isEnchantSuccess,
                                        bool isProtectEnchant) {
    ItemSlotUI& slot = isEnchantSuccess ? *ItemSlot_SuccessItem : *ItemSlot_EnchantItem;
    slot.SetSlotInfo(skill);
    slot.SetOnlyIcon();
    SetLines(false, isEnchantSuccess, isProtectEnchant);
}

void ItemEnchantResultUI::SetLines(bool isItem, bool isEnchantSuccess, bool isProtectEnchant) {
    // These flags outlive the call: OnBackClick reads them at the reveal, which comes after Show.
    _isItem = isItem;
    _isEnchantSuccess = isEnchantSuccess;
    _isProtectEnchat = isProtectEnchant;
    const ResultLines& lines = isItem ? kItemLines : kSkillLines;
    Label_SuccessResult->SetText(GetText(lines.success));
    Label_FailResult->SetText(GetText(lines.fail));
    Label_FailResultSub->SetText(GetText(lines.failSub));
}

void ItemEnchantResultUI::SetOption() {
    if (!_isItem) {
        Label_AfterOption->SetText("");
    } else if (ItemSlot_SuccessItem->_item) {
        Label_AfterOption->SetText(ItemOptionText(*ItemSlot_SuccessItem->_item));
    }
}

void ItemEnchantResultUI::Show() {
    WindowUI::Show();
    Obj_Veil->SetActive(true);
    Obj_Success->SetActive(false);
    Obj_Fail->SetActive(false);
    if (_animation) {
        _animation->SetTime(kVeilClip, 0);
        _animation->Play(kVeilClip);
    }
    _isShowResult = false;
    ItemSlot_EnchantItem->Object().SetActive(false);
    // A hide still waiting from an earlier reveal would otherwise switch off the outcome of this
    // one.
    StopRoutine(kHideRoutine);
}

void ItemEnchantResultUI::Hide() {
    StopRoutine(kHideRoutine);
    // Set even if the veil was never lifted, so a closed panel does not count as veiled.
    _isShowResult = true;
    WindowUI::Hide();
}

void ItemEnchantResultUI::OnBackClick() {
    // A tap after the reveal takes the same way out as the escape key instead of hiding the panel
    // here.
    if (_isShowResult) {
        if (TopInfoUI::Instance) TopInfoUI::Instance->PressEscKey();
        return;
    }
    _isShowResult = true;
    Obj_Veil->SetActive(false);
    std::string_view clip;
    if (_isEnchantSuccess) {
        ItemSlot_EnchantItem->Object().SetActive(false);
        Obj_Success->SetActive(true);
        SetOption();
        ResetScrollViews(*Obj_Success);
        clip = kSuccessClip;
    } else {
        ItemSlot_EnchantItem->Object().SetActive(true);
        Obj_Fail->SetActive(true);
        // The second line tells of the loss, so it is left out when a protect stone kept the item.
        Label_FailResultSub->Object().SetActive(!_isProtectEnchat);
        clip = kFailClip;
    }
    // Without an animation the delay stays 0 and the outcome objects are put away with no clip to
    // wait for; the window itself stays open until it is closed.
    float seconds = 0;
    if (_animation) {
        _animation->SetTime(clip, 0);
        _animation->Play(clip);
        seconds = _animation->Length(clip);
    }
    StopRoutine(kHideRoutine);
    RunAfter(
        seconds,
        [this] {
            Obj_Success->SetActive(false);
            Obj_Fail->SetActive(false);
        },
        kHideRoutine);
}

BackAnswer ItemEnchantResultUI::AnswerBack() {
    // The visibility test comes first, because the lines below use Instance without a check of
    // their own.
    if (!BackKey::IsVisible<ItemEnchantResultUI>()) return BackAnswer::kPass;
    if (!Instance->_isShowResult) return BackAnswer::kKeep;
    Instance->Hide();
    return BackAnswer::kClose;
}

}  // namespace vosk
