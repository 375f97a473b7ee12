#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Character;
class ChatBubbleUI : public Component {
    VOSK_COMPONENT(ChatBubbleUI, Component)

public:
    static inline Ref<ChatBubbleUI> Instance;
    void SetCharacter(Character& character, const std::string& chatString, bool isEmoticon) { VOSK_UNBUILT(); }
};

inline void ChatBubbleUI::Declare(ClassInfo&) {}

}  // namespace vosk
