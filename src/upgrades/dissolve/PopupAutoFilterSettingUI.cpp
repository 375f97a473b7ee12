/*
 * Edits the filter by which gear is picked automatically for dissolving, as six grade switches and
 * a lower and upper enchant bound. Two copies of the filter are at work: the controls change
 * _sCpyFilter, and OnClick_Confirm copies it to _sRealFilter, stores it under the character's UID
 * and hands it to the dissolve tab. Opening the popup reloads both copies, so edits left
 * unconfirmed are lost.
 */
#include "upgrades/dissolve/PopupAutoFilterSettingUI.h"

#include <fmt/format.h>

#include "ui/keypad/KeypadPublic.h"
#include "ui/shared/Messages.h"
#include "upgrades/dissolve/ItemDissolveBasicUI.h"
#include "upgrades/dissolve/ItemDissolveUI.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {

void PopupAutoFilterSettingUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Btn_tab, _keyPad, Label_Title, Label_ItemGrade, Label_ItemEnchant, Label_MinText, Label_MaxText,
                Label_Conform, Label_Tips, Label_ActiveGrade, Label_DeActiveGrade);
    VOSK_METHODS(OnClick_Close, OnClick_CommanItem, OnClick_UnCommanItem, OnClick_RareItem, OnClick_HeroItem,
                 OnClick_LegendaryItem, OnClick_MythItem, OnClick_EnchantMinValue, OnClick_EnchantMaxValue,
                 OnClick_Confirm);
}

void PopupAutoFilterSettingUI::OnCreate() {
    // Run once at creation too, so the dissolve tab can get its filter labels before the popup has
    // been opened.
    AutoFilterSettingProgress();
    SetActive(false);
}

void PopupAutoFilterSettingUI::Show() {
    WindowUI::Show();
    HideKeypad();
    AutoFilterSettingProgress();
}

void PopupAutoFilterSettingUI::Hide() {
    HideKeypad();
    WindowUI::Hide();
}

void PopupAutoFilterSettingUI::HideKeypad() {
    if (_keyPad->IsActive()) _keyPad->Hide();
}

bool PopupAutoFilterSettingUI::SavingCheck() const {
    return MyCharacterInfo::Instance && AutoDissolutionFilter::IsSaved(MyCharacterInfo::Instance->GetCharacterUID());
}

void PopupAutoFilterSettingUI::AutoFilterSettingProgress() {
    const bool isSaved = SavingCheck();
    // The instance may be used without a check here, since SavingCheck is false when there is no
    // character; the default filter then stands in.
    _sCpyFilter = isSaved ? AutoDissolutionFilter::Load(MyCharacterInfo::Instance->GetCharacterUID())
                          : AutoDissolutionFilter::Default();
    _sRealFilter = _sCpyFilter;
    for (int g = 0; g < AutoDissolutionFilter::kGradeCount; ++g) ShowGrade(g, _sRealFilter._isGrade[g]);
    ShowBounds(_sRealFilter);
    if (ItemDissolveUI::Instance && ItemDissolveBasicUI::Instance) {
        ItemDissolveBasicUI::Instance->ApplyLabelByAutoSetting(_sRealFilter, isSaved);
    }
}

void PopupAutoFilterSettingUI::ShowGrade(int index, bool isTaken) {
    if (index >= std::ssize(Btn_tab)) return;
    const auto& marks = Btn_tab[index]->Object().Children();
    // The mark for a chosen grade is the button's second child; a button with fewer children has
    // none to switch.
    if (marks.size() > 1) marks[1]->SetActive(isTaken);
}

void PopupAutoFilterSettingUI::ShowBounds(const AutoDissolutionFilter& filter) {
    const auto show = [](Label& label, int32_t value, std::string_view unset) {
        label.SetText(value == AutoDissolutionFilter::kNoBound ? GetText(unset) : fmt::format("{}", value));
    };
    show(*Label_MinText, filter._isEnchantValue[0], "PopUp_Disassemble_EnchantMinEnter");
    show(*Label_MaxText, filter._isEnchantValue[1], "PopUp_Disassemble_EnchantMaxEnter");
}

void PopupAutoFilterSettingUI::FlipGrade(int index) {
    // The reference writes straight into the edited copy, so the mark shown next is the value just
    // stored.
    bool& isTaken = _sCpyFilter._isGrade[index];
    isTaken = !isTaken;
    ShowGrade(index, isTaken);
}

void PopupAutoFilterSettingUI::AskBound(int index) {
    // The keypad confirms its number as it stands, 0 included: a bound once set stays set.
    _keyPad->Show(
        std::nullopt,
        [this, index](int32_t value) {
            _sCpyFilter._isEnchantValue[index] = value;
            ShowBounds(_sCpyFilter);
        },
        nullptr, 0, kMaxEnchantValue);
}

void PopupAutoFilterSettingUI::OnClick_Confirm() {
    // Without a character there is no UID to store under, so nothing is copied, stored or
    // announced.
    if (!MyCharacterInfo::Instance) return;
    Toast("Setting_Scan_Complete");
    _sRealFilter = _sCpyFilter;
    _sRealFilter.Store(MyCharacterInfo::Instance->GetCharacterUID());
    if (ItemDissolveBasicUI::Instance) ItemDissolveBasicUI::Instance->ApplyLabelByAutoSetting(_sRealFilter, true);
}

}  // namespace vosk
