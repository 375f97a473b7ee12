/*
 * Blocks and unblocks chat senders, changing the local list only once the server has agreed. A
 * request that is sent queues a completion, and the Recv method for that kind of request takes the
 * oldest completion off its queue and runs it on result 0. The pairing rests on order alone, so
 * answers of one kind must come in the order of their requests.
 */
#include "network/ChatClient.h"
#include "social/chat/ChatBlackListSlotUI.h"
#include "social/chat/ChattingUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/TableLayout.h"
#include "wire/SocialMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {

void ChatBlackListSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_Nickname, Label_Delete);
    VOSK_METHODS(OnClick_Btn_Delete);
}

void ChatBlackListSlotUI::SetSlot(const std::string& nickname, ScrollView*) {
    _nickname = nickname;
    Label_Nickname->SetText(nickname);
    Label_Delete->SetText(GetText("Btn_Delete"));
}

// The slot stays in the list until the server agrees; the completion then rebuilds the slots
// through ShowBlackList.
void ChatBlackListSlotUI::OnClick_Btn_Delete() { ChattingUI::Instance->RemoveBlackList(_nickname); }

void ChattingUI::SendBlackListRequest(std::deque<std::function<void()>>& completions, std::function<void()> completion,
                                      const CPacket& request) {
    // Without a connection nothing is queued either: a completion with no request behind it would
    // be paired with the answer to a later one.
    if (!ChatClient::Instance || !ChatClient::Instance->IsConnected()) return;
    ChatClient::Instance->SendPacket(request);
    completions.push_back(std::move(completion));
}

void ChattingUI::AddBlackList(std::string nickName) {
    // An empty name and the player's own name are ignored without a message.
    if (nickName.empty() || (MyCharacterInfo::Instance && nickName == MyCharacterInfo::Instance->GetNickname())) {
        return;
    }
    if (IsBlackListed(nickName)) return Toast("Msg_AlreadyAddedBlackList");
    // A full list still asks: the server decides.
    if (std::ssize(_chatBlackList) > MAX_BLACKLIST) return Toast("Msg_FullBlackList");
    // Runs when the answer comes, long after this call has returned, so it holds its own copy of
    // the name and looks at the open tab only then.
    const auto added = [this, nickName] {
        Toast("Msg_AddChatBlackList", nickName);
        _chatBlackList.push_back(nickName);
        if (_selectTab == BlackList) ShowBlackList();
    };
    SendBlackListRequest(_blockCompletions, added, Encode(PacketHelper::C2S_Chat_BlackList_Regist_Send, nickName));
}

void ChattingUI::RemoveBlackList(std::string nickName) {
    if (!IsBlackListed(nickName)) return Toast("Msg_NotFountBlackList");
    const auto removed = [this, nickName] {
        Toast("Msg_DeletedBlackList");
        std::erase(_chatBlackList, nickName);
        if (_selectTab == BlackList) ShowBlackList();
    };
    SendBlackListRequest(_unblockCompletions, removed,
                         Encode(PacketHelper::C2S_Chat_BlackList_UnRegist_Send, nickName));
}

void ChattingUI::Recv_S2C_Chat_BlackList_Regist(uint8_t result) {
    std::function<void()> completion;
    if (!_blockCompletions.empty()) {
        // Taken off whatever the result is. If A and B are asked for and A is refused, A's
        // completion is dropped here and B's answer still finds its own.
        completion = std::move(_blockCompletions.front());
        _blockCompletions.pop_front();
    }
    switch (result) {
        case 0:
            if (completion) completion();
            break;
        case 1:
            Toast("kParty_Invite_Result_NotFoundCharacter");
            break;
        case 2:
            Toast("Msg_FullBlackList");
            break;
        case 3:
            Toast("Msg_AlreadyAddedBlackList");
            break;
        default:
            break;
    }
}

void ChattingUI::Recv_S2C_Chat_BlackList_UnRegist(uint8_t result) {
    std::function<void()> completion;
    // Removals have their own queue, so an answer to one cannot use up the completion of an
    // addition.
    if (!_unblockCompletions.empty()) {
        completion = std::move(_unblockCompletions.front());
        _unblockCompletions.pop_front();
    }
    if (result == 0) {
        if (completion) completion();
    } else {
        Toast(result == 1 ? "kParty_Invite_Result_NotFoundCharacter" : "kCreateCharacter_InvalidAccess");
    }
}

void ChattingUI::ShowBlackList() {
    _blackListSlots.Clear();
    for (const std::string& nickname : _chatBlackList) _blackListSlots.Add().SetSlot(nickname, _blackListScrollView);
    Obj_BlackListEmpty->SetActive(_chatBlackList.empty());
    // The table is laid out after all slots are added, and the view goes back to its start last,
    // when the content has its new size.
    _blackListTable->Reposition();
    _blackListScrollView->ResetPosition();
}

}  // namespace vosk
