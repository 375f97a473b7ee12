#include "social/chat/ChatSlotUI.h"

#include "widgets/Atlas.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace vosk {

void ChatSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_Chat);
    type.Field("Sprite_Emoticon", &Self::Sprite_Emoticon, true);
}

void ChatSlotUI::SetLabel(ChattingTypeEnum type, std::string_view label, std::string_view spriteName) {
    ChatType = type;
    Label_Chat->SetText(label);
    if (Sprite_Emoticon && !spriteName.empty()) Sprite_Emoticon->SetSprite(Atlas::Find("Emoticon"), spriteName);
}

const std::string& ChatSlotUI::Text() const { return Label_Chat->Text(); }

}  // namespace vosk
