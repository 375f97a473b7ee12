/*
 * Shows the player's server, name and user id, and turns the tab's buttons into network requests,
 * platform SDK calls or popups. Show reads the identity, the linked providers and the withdrawal
 * state afresh, so no copy of them is kept here. Results come back later: a coupon's through the
 * S2C_Coupon_Use handler, a new link's through a callback, and a withdrawal's through
 * CallbackLeave. The last two redraw just their own part of the tab.
 */
#include "ui/settings/GameInfoUI.h"

#include "foundation/app/PlatformHelper.h"
#include "foundation/sdk/CommunitySdkManager.h"
#include "foundation/sdk/PlatformSdkManager.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "platform/Application.h"
#include "ui/frontend/ServerSelectUI.h"
#include "ui/popups/PopupMessageLarge.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/settings/GuideAddressTable.h"
#include "ui/shared/Messages.h"
#include "widgets/InputField.h"
#include "widgets/Label.h"
#include "wire/ConnectionMessages.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

// Pairs a result code with the message key for its toast: code 3, for example, stands for
// kCoupon_Use_Result_AlreadyUseSameCouponType.
constexpr ResultText kCouponResults[] = {
    {0, "kCoupon_Use_Result_Success"},          {1, "kCoupon_Use_Result_UseTimeOver"},
    {2, "kCoupon_Use_Result_MissCouponCode"},   {3, "kCoupon_Use_Result_AlreadyUseSameCouponType"},
    {4, "kCoupon_Use_Result_AlreadyUseCoupon"}, {5, "kCoupon_Use_Result_CantUseServer"},
};

/// An identity provider; its row in the layout carries its name.
struct Provider {
    // Compared with the SDK's mapping list, used to find the layout row and passed to AddMapping,
    // so the spelling has to agree in all three places.
    std::string_view name;
    // Message key that names the provider in the link question.
    std::string_view typeKey;
    // False keeps the row out of the offer, yet an account already linked to this provider still
    // gets its row.
    bool isOffered;
};

/// An account with several links shows the first of these.
constexpr Provider kProviders[] = {
    {"facebook", "Setting_Account_LinkType_Facebook", true},
    {"google", "Setting_Account_LinkType_Google", true},
    {"appleid", "Setting_Account_LinkType_Apple", false},
};

// A date above zero marks a pending withdrawal.
bool IsWithdrawing() { return PlatformSdkManager::Instance->gracePeriodDate > 0; }

}  // namespace

void GameInfoUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Input_CouponCode, SL_ServerName, SL_CharacterName, SL_UID, Table_AccountLink, Btn_Leave,
                Btn_CancelLeave);
    VOSK_METHODS(OnClick_BtnCouponRegist, OnClick_UID_Copy, OnClick_Btn_Link, OnClick_Btn_Logout, OnClick_Btn_Leave,
                 OnClick_Btn_CS, OnClick_Btn_Guide, OnClick_Btn_Community);
}

void GameInfoUI::OnStart() { VOSK_HANDLE(S2C_Coupon_Use); }

void GameInfoUI::Show() {
    SettingPanel::Show();
    // May be null; the label is then blanked, so that it does not keep an older server's name.
    const auto server = ServerSelectUI::Instance->GetConnectServerInfo();
    SL_ServerName->SetText(server ? server->ServerName() : "");
    SL_CharacterName->SetText(MyCharacterInfo::Instance->_characterInfo._nickName);
    SL_UID->SetText(PlatformSdkManager::Instance->GetUserID());
    RefreshAuthMapping();
    RefreshLeaveButton();
}

// Puts the table in one of three states. With google and facebook both in the list, just the
// facebook row shows, as linked, because the order of kProviders decides and not that of the list.
// A list that holds no known provider offers the facebook and google rows with their link buttons.
// An empty list hides all the rows.
void GameInfoUI::RefreshAuthMapping() {
    const std::vector<std::string> links = PlatformSdkManager::Instance->GetAuthMappingList();
    const Provider* linked = std::find_if(std::begin(kProviders), std::end(kProviders), [&](const Provider& provider) {
        return std::count(links.begin(), links.end(), provider.name) > 0;
    });
    const bool offersLinks = !links.empty() && linked == std::end(kProviders);
    for (const Provider& provider : kProviders) {
        SceneObject& row = *Table_AccountLink->Find(provider.name);
        // When nothing matched, linked is the end pointer, which equals no row's address, so
        // offersLinks alone decides.
        row.SetActive(&provider == linked || (offersLinks && provider.isOffered));
        row.Find("Obj_Linked")->SetActive(!offersLinks);
        row.Find("Btn_Link")->SetActive(offersLinks);
    }
}

// The two buttons exclude each other. Show sets them, and CallbackLeave does so again when the
// state changes while the tab exists.
void GameInfoUI::RefreshLeaveButton() {
    Btn_Leave->SetActive(!IsWithdrawing());
    Btn_CancelLeave->SetActive(IsWithdrawing());
}

// Does not wait for the outcome, which Recv_S2C_Coupon_Use reports when the answer arrives.
void GameInfoUI::OnClick_BtnCouponRegist() {
    Network::Request(PacketHelper::C2S_Coupon_Use_Send, Input_CouponCode->Text());
}

void GameInfoUI::Recv_S2C_Coupon_Use(int16_t result) { ToastResult(kCouponResults, result); }

void GameInfoUI::OnClick_UID_Copy() {
    Application::SetClipboard(PlatformSdkManager::Instance->GetUserID());
    Toast("Msg_Setting_UIDCopy_Succeed");
}

// A name that is not in kProviders matches no entry, and no popup opens.
void GameInfoUI::OnClick_Btn_Link(const std::string& name) {
    for (const Provider& provider : kProviders) {
        if (provider.name != name) continue;
        const std::string question = GetText("Setting_Account_LinkPopup_Text",
                                             GetText("Setting_Account_LinkType_Guest"), GetText(provider.typeKey));
        // The confirm action keeps its own copy of the name, because the player answers after this
        // method has returned. The table is redrawn from the callback given to AddMapping, not
        // right after the request.
        PopupMessageNormal::Instance->Show(
            {.kind = PopupRequest::kConfirm, .title = GetText("SL_AccountLink"), .text = question, .confirm = [name] {
                 PlatformSdkManager::Instance->AddMapping(name, [] { Instance->RefreshAuthMapping(); });
             }});
    }
}

void GameInfoUI::OnClick_Btn_Logout() {
    // Checked before the question is asked, so a refused player sees only the toast.
    if (!WorldManager::Instance->LogOutCheck()) return Toast("LeaveDeny_CombatStatus");
    PopupMessageLarge::Instance->ShowConfirmPopup("", GetText("Msg_LogOutQuestion"),
                                                  [] { PlatformHelper::Instance->LogOut(); }, {});
}

// Serves both directions: the withdrawal state at the moment of the click decides whether the
// popup offers to request a withdrawal or to cancel the pending one.
void GameInfoUI::OnClick_Btn_Leave() {
    // Labels the button that changes nothing in both popups: it keeps the account in the first and
    // the pending withdrawal in the second.
    const std::string& keep = GetText("Setting_Account_WithdrawalPopup_Cancel");
    if (!IsWithdrawing()) {
        PopupMessageNormal::Instance->Show({.kind = PopupRequest::kConfirm,
                                            .title = GetText("Setting_Account_WithdrawalPopup_Title"),
                                            .text = GetText("Setting_Account_WithdrawalPopup_Text"),
                                            .confirmText = GetText("Setting_Account_WithdrawalPopup_Confirm"),
                                            .confirm = [] { PlatformSdkManager::Instance->RequestWithdrawal(); },
                                            .cancelText = keep});
        return;
    }
    const std::string deadline =
        GetText("Account_Withdrawal_Delay_Info", PlatformSdkManager::Instance->GetWithdrawalGracePeriodDate());
    // Used twice, as the popup's title and as the label of its confirm button.
    const std::string& cancel = GetText("Account_Withdrawal_Cancel");
    PopupMessageNormal::Instance->Show(
        {.kind = PopupRequest::kConfirm,
         .title = cancel,
         .text = Format("{0}\n\n{1}", deadline, GetText("Account_Withdrawal_Cancel_Info")),
         .confirmText = cancel,
         .confirm = [] { PlatformSdkManager::Instance->CancelWithdrawal(); },
         .cancelText = keep});
}

void GameInfoUI::OnClick_Btn_CS() { PlatformSdkManager::Instance->OpenContact(); }

void GameInfoUI::OnClick_Btn_Guide() {
    // Without a GuideBook row in the table the button does nothing.
    if (const GuideAddressTableData* guide = GuideAddressTable::GetData("GuideBook")) {
        PlatformSdkManager::Instance->ShowWebView(guide->Address, GetText("Setting_Etc_5"));
    }
}

void GameInfoUI::OnClick_Btn_Community() { CommunitySdkManager::Instance->Excute(); }

}  // namespace vosk
