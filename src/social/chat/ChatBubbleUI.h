#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Character;
class Label;
class Sprite;

/// What an actor said on the normal channel, over its head for 3 seconds after its last line.
class ChatBubbleUI : public Component {
    VOSK_COMPONENT(ChatBubbleUI, Component)

public:
    static constexpr double kShowSeconds = 3;

    void SetCharacter(Character& character, const std::string& chatString, bool isEmoticon);
    void OnLateUpdate() override;

private:
    Ref<Character> _ownerCharacter;
    Ref<SceneObject> _characterTopBone;
    double _showStartTime = 0;

    Ref<Label> Label_Chat, Label_EmoticonName;
    Ref<SceneObject> Obj_Emoticon;
    Ref<Sprite> Sprite_Emoticon;
};

}  // namespace vosk
