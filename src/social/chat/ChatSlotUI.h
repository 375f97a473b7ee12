#pragma once

#include "engine/scene/Component.h"
#include "social/chat/ChattingTypeEnum.h"
#include "widgets/Pointer.h"

namespace vosk {

class Label;
class Sprite;

/// One chat line, in the chat window or on the HUD. An emoticon line has a sprite after its text.
class ChatSlotUI : public Component, public PointerListener {
    VOSK_COMPONENT(ChatSlotUI, Component)

public:
    void OnCreate() override;
    void SetLabel(ChattingTypeEnum type, std::string_view label, std::string_view spriteName);
    ChattingTypeEnum ChatType = ChattingTypeEnum::kChattingType_Normal;
    const std::string& Text() const;
    /// Lets taps on the line's names open the player menu; the chat window's lines take them, the HUD's do not.
    void MakeTappable();
    void OnClick(const PointerEvent& event) override { OnClick_ChattingLabel(event.position); }
    /// Opens the player menu for the name linked under that canvas point, unless it is the player's own.
    void OnClick_ChattingLabel(Vec2 canvasPoint);

    /// The name last tapped.
    std::string nickName;

private:
    Ref<Label> Label_Chat;
    Ref<Sprite> Sprite_Emoticon;
};

}  // namespace vosk
