#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class Label;

/// What can be done with a player whose name was tapped in a chat line.
class ChatPopupPlayerSet : public WindowUI {
    VOSK_COMPONENT(ChatPopupPlayerSet, WindowUI)

public:
    static inline Ref<ChatPopupPlayerSet> Instance;

    void OnCreate() override;
    void Set(std::string nickName);
    const std::string& NickName() const { return _nickName; }

    void OnClickFriend();
    void OnClickParty();
    void OnClickBlock();
    void OnClickWhisper();
    void OnClickClose() { Hide(); }

private:
    Ref<Label> Label_NickName;
    std::string _nickName;
};

}  // namespace vosk
