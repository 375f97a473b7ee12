#include "social/chat/ChatPopupPlayerSet.h"

#include "network/Network.h"
#include "social/chat/ChattingUI.h"
#include "ui/popups/PopupMessageNormal.h"
#include "widgets/Label.h"
#include "wire/SocialMessages.h"

namespace vosk {
namespace {

/// Friends come in a later version of the game; the notice is the same in every language.
constexpr std::string_view kFriendNotice = "해당 기능은 상용 버전에 추가됩니다.";

}  // namespace

void ChatPopupPlayerSet::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_NickName);
    VOSK_METHODS(OnClickFriend, OnClickParty, OnClickBlock, OnClickWhisper, OnClickClose);
}

void ChatPopupPlayerSet::OnCreate() {
    Instance = *this;
    SetActive(false);
}

void ChatPopupPlayerSet::Set(std::string nickName) {
    _nickName = std::move(nickName);
    Label_NickName->SetText(_nickName);
}

void ChatPopupPlayerSet::OnClickFriend() {
    PopupMessageNormal::Instance->Show({.kind = PopupRequest::kMessage, .text = kFriendNotice});
    Hide();
}

void ChatPopupPlayerSet::OnClickParty() {
    // The party hears the answer.
    Network::Send(PacketHelper::C2S_Party_Invite_Send, _nickName);
    Hide();
}

void ChatPopupPlayerSet::OnClickBlock() {
    ChattingUI::Instance->AddBlackList(_nickName);
    Hide();
}

void ChatPopupPlayerSet::OnClickWhisper() {
    ChattingUI::Instance->OnChangeWhisperType(_nickName);
    Hide();
}

}  // namespace vosk
