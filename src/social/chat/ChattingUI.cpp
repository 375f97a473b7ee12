#include "social/chat/ChattingUI.h"

namespace vosk {

void ChattingUI::Declare(ClassInfo&) {}

void ChattingUI::AddSystemMessage(std::string_view) { VOSK_UNBUILT(); }

void ChattingUI::Send_BlackList() { VOSK_UNBUILT(); }

}  // namespace vosk
