#pragma once

#include "ui/settings/SettingPanel.h"

namespace vosk {

class InputField;
class Label;

/// The account tab: who is playing, coupons, linked providers, logging out, withdrawal and help.
class GameInfoUI : public SettingPanel {
    VOSK_COMPONENT(GameInfoUI, SettingPanel)

public:
    static inline Ref<GameInfoUI> Instance;

    void OnStart() override;
    void Show() override;
    /// A withdrawal was requested or cancelled.
    void CallbackLeave() { RefreshLeaveButton(); }

private:
    void RefreshAuthMapping();
    void RefreshLeaveButton();

    void OnClick_BtnCouponRegist();
    void Recv_S2C_Coupon_Use(int16_t result);
    void OnClick_UID_Copy();
    void OnClick_Btn_Link(const std::string& provider);
    void OnClick_Btn_Logout();
    void OnClick_Btn_Leave();
    void OnClick_Btn_CS();
    void OnClick_Btn_Guide();
    void OnClick_Btn_Community();

    Ref<InputField> Input_CouponCode;
    Ref<Label> SL_ServerName, SL_CharacterName, SL_UID;
    Ref<SceneObject> Table_AccountLink, Btn_Leave, Btn_CancelLeave;
};

}  // namespace vosk
