#pragma once

#include "engine/scene/Component.h"
#include "social/chat/ChattingTypeEnum.h"

namespace vosk {

class Label;
class Sprite;

/// One chat line, in the chat window or on the HUD. An emoticon line has a sprite after its text.
class ChatSlotUI : public Component {
    VOSK_COMPONENT(ChatSlotUI, Component)

public:
    void OnCreate() override;
    void SetLabel(ChattingTypeEnum type, std::string_view label, std::string_view spriteName);
    ChattingTypeEnum ChatType = ChattingTypeEnum::kChattingType_Normal;
    const std::string& Text() const;

private:
    Ref<Label> Label_Chat;
    Ref<Sprite> Sprite_Emoticon;
};

}  // namespace vosk
