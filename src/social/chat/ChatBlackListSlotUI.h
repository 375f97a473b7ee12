#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Label;
class ScrollView;

/// One blocked player on the chat window's black-list tab, with the button that unblocks them.
class ChatBlackListSlotUI : public Component {
    VOSK_COMPONENT(ChatBlackListSlotUI, Component)

public:
    void SetSlot(const std::string& nickname, ScrollView* scrollView);
    void OnClick_Btn_Delete();
    const std::string& Nickname() const { return _nickname; }

private:
    Ref<Label> Label_Nickname, Label_Delete;
    std::string _nickname;
};

}  // namespace vosk
