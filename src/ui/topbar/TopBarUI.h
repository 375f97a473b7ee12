#pragma once

#include "ui/shell/TopInfoUI.h"

namespace vosk {

/// What the top bar shows of the player, the currencies and the guild, and where its buttons lead. Callers reach it
/// through `TopInfoUI`'s methods.
class TopBarUI : public TopInfoUI {
    VOSK_COMPONENT(TopBarUI, TopInfoUI)

public:
    void OnLateUpdate() override;

    void Show() override;
    void HideExpInfo() override;
    void ShowExpInfo() override;
    void ShowItemEnchantResultUI() override;
    void ShowGuildPoint(bool IsActive) override;

    void UpdateLabel() override;
    void UpdateGoldRubyLabel() override;
    void UpdateLawful() override;
    void UpdateStatLabel() override;
    void UpdateCharacterInfoLabel() override;
    void UpdateCharacterBlessInfo() override;

protected:
    void ToggleCharacterInfoUI() override;
    void OnClick_Btn_RubyPlus() override;
    void OnClick_Btn_Gold() override;

private:
    void OpenShop(int subTab);

    /// Of the currencies and the guild last drawn.
    ChangeStamp _currencyStamp = -1, _guildStamp = -1;
};

}  // namespace vosk
