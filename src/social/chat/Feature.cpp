#include "engine/scene/Registry.h"
#include "social/chat/ChatBubbleUI.h"
#include "social/chat/ChattingUI.h"

namespace vosk {

VOSK_FEATURE(social_chat) {
    registry.Add<ChatBubbleUI>();
    registry.Add<ChattingUI>();
}

}  // namespace vosk
