#include "social/chat/ChatSlotUI.h"

#include "widgets/Atlas.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace vosk {

void ChatSlotUI::Declare(ClassInfo& type) {
    type.Field("Label_Chat", &Self::Label_Chat, true);
    type.Field("Sprite_Emoticon", &Self::Sprite_Emoticon, true);
}

// A line that names neither part shows its text in its first label and its emoticon in its first sprite.
void ChatSlotUI::OnCreate() {
    if (!Label_Chat) Label_Chat = Object().GetInChildren<Label>();
    if (!Sprite_Emoticon) Sprite_Emoticon = Object().GetInChildren<Sprite>();
}

void ChatSlotUI::SetLabel(ChattingTypeEnum type, std::string_view label, std::string_view spriteName) {
    ChatType = type;
    if (Label_Chat) Label_Chat->SetText(label);
    if (Sprite_Emoticon && !spriteName.empty()) Sprite_Emoticon->SetSprite(Atlas::Find("Emoticon"), spriteName);
}

const std::string& ChatSlotUI::Text() const {
    static const std::string kNone;
    return Label_Chat ? Label_Chat->Text() : kNone;
}

}  // namespace vosk
