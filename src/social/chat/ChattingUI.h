#pragma once

#include "engine/scene/Component.h"

namespace vosk {

/// The chat window and its history.
class ChattingUI : public Component {
    VOSK_COMPONENT(ChattingUI, Component)

public:
    static inline Ref<ChattingUI> Instance;

    void AddSystemMessage(std::string_view msg);
    void Send_BlackList();
    void Show() { VOSK_UNBUILT(); }
    void Hide() { VOSK_UNBUILT(); }
    void ClearChatSlot() { VOSK_UNBUILT(); }
    void HideWindow() { VOSK_UNBUILT(); }
    void HideSettingEtc() { VOSK_UNBUILT(); }
};

}  // namespace vosk
