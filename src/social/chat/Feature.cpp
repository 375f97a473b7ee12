#include "engine/scene/Registry.h"
#include "social/chat/ChattingUI.h"

namespace vosk {

VOSK_FEATURE(social_chat) { registry.Add<ChattingUI>(); }

}  // namespace vosk
