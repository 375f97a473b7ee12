/*
 * Shows one chat line and turns a tap on a linked name into the player menu. SetLabel fills the
 * line, while a tap counts only after MakeTappable has added the HitBox that OnClick_ChattingLabel
 * looks for.
 */
#include "social/chat/ChatSlotUI.h"

#include "social/chat/ChatPopupPlayerSet.h"
#include "widgets/Atlas.h"
#include "widgets/HitBox.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "world/player/MyCharacterInfo.h"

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
    // An empty name leaves the sprite as it was, so the atlas is searched only for emoticon lines.
    if (Sprite_Emoticon && !spriteName.empty()) Sprite_Emoticon->SetSprite(Atlas::Find("Emoticon"), spriteName);
}

void ChatSlotUI::MakeTappable() { Object().GetOrAdd<HitBox>(); }

void ChatSlotUI::OnClick_ChattingLabel(Vec2 canvasPoint) {
    if (!Label_Chat || !Object().Get<HitBox>()) return;
    // Overwritten by each tap that gets this far, so one that misses every link leaves the name
    // empty and opens nothing.
    nickName = Label_Chat->LinkAt(canvasPoint);
    if (nickName.empty() || !ChatPopupPlayerSet::Instance) return;
    if (MyCharacterInfo::Instance && nickName == MyCharacterInfo::Instance->GetNickname()) return;
    ChatPopupPlayerSet::Instance->Show();
    ChatPopupPlayerSet::Instance->Set(nickName);
}

const std::string& ChatSlotUI::Text() const {
    static const std::string kNone;
    return Label_Chat ? Label_Chat->Text() : kNone;
}

}  // namespace vosk
