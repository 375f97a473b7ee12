#include "social/chat/ChatBubbleUI.h"

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "ui/shared/Messages.h"
#include "widgets/Atlas.h"
#include "widgets/Canvas.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "world/actor/Character.h"

namespace vosk {
namespace {

/// How far above the anchor the bubble's lower edge rests, in canvas units.
constexpr float kRaise = 50;

}  // namespace

void ChatBubbleUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_Chat, Label_EmoticonName, Obj_Emoticon, Sprite_Emoticon);
}

void ChatBubbleUI::SetCharacter(Character& character, const std::string& chatString, bool isEmoticon) {
    _ownerCharacter = character;
    // What another player wrote carries no markup of its own by now; the name is shown as plain text.
    Label_Chat->SetActive(!isEmoticon);
    Obj_Emoticon->SetActive(isEmoticon);
    if (isEmoticon) {
        Label_EmoticonName->SetText(Format("{0}: ", character.GetNickname()));
        Sprite_Emoticon->SetSprite(Atlas::Find("Emoticon"), chatString);
    } else {
        Label_Chat->SetText(Format("{0}: {1}", character.GetNickname(), chatString));
    }
    _characterTopBone = character.Object().Find("ui_top");
    if (!_characterTopBone) _characterTopBone = character.Object().Find("Top");
    _showStartTime = Time::RealNow();
    OnLateUpdate();
}

void ChatBubbleUI::OnLateUpdate() {
    if (Time::RealNow() - _showStartTime > kShowSeconds) return Object().Destroy();
    const Camera* camera = Camera::Main();
    if (!camera || !_characterTopBone) return;
    const Vec3 point = camera->WorldToViewportPoint(_characterTopBone->Position());
    Object().SetPosition(Canvas::ViewportToWorld(Vec2(point)));
    Vec3 local = Object().LocalPosition();
    local.z = 0;
    local.y += kRaise;
    Object().SetLocalPosition(local);
}

}  // namespace vosk
