#pragma once

#include "ui/shell/WindowUI.h"
#include "upgrades/dissolve/AutoDissolutionFilter.h"

namespace vosk {

class Button;
class KeypadPublic;
class Label;

/// Sets which items the dissolve window's automatic choice takes; each character keeps its own.
class PopupAutoFilterSettingUI : public WindowUI {
    VOSK_COMPONENT(PopupAutoFilterSettingUI, WindowUI)

public:
    static constexpr int32_t kMaxEnchantValue = 11;

    void OnCreate() override;
    void Show() override;
    void Hide() override;
    void HideKeypad();
    void OnClick_Close() { Hide(); }

    /// Loads the stored filter into both copies and shows it, here and on the dissolve tab.
    void AutoFilterSettingProgress();
    bool SavingCheck() const;

    void OnClick_CommanItem() { FlipGrade(0); }
    void OnClick_UnCommanItem() { FlipGrade(1); }
    void OnClick_RareItem() { FlipGrade(2); }
    void OnClick_HeroItem() { FlipGrade(3); }
    void OnClick_LegendaryItem() { FlipGrade(4); }
    void OnClick_MythItem() { FlipGrade(5); }
    void OnClick_EnchantMinValue() { AskBound(0); }
    void OnClick_EnchantMaxValue() { AskBound(1); }
    void OnClick_Confirm();

    /// What the dissolve tab shows and applies.
    AutoDissolutionFilter _sRealFilter;
    /// What the controls edit until it is confirmed.
    AutoDissolutionFilter _sCpyFilter;

    std::vector<Ref<Button>> Btn_tab;
    Ref<KeypadPublic> _keyPad;
    Ref<Label> Label_Title, Label_ItemGrade, Label_ItemEnchant, Label_MinText, Label_MaxText, Label_Conform;
    std::vector<Ref<Label>> Label_Tips, Label_ActiveGrade, Label_DeActiveGrade;

private:
    void FlipGrade(int index);
    void AskBound(int index);
    void ShowGrade(int index, bool isTaken);
    void ShowBounds(const AutoDissolutionFilter& filter);
};

}  // namespace vosk
