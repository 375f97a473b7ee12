#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class QuestSubUI : public Component {
    VOSK_COMPONENT(QuestSubUI, Component)

public:
    static inline Ref<QuestSubUI> Instance;
    void OnCreate() override { Instance = this; }
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    void CreateSlot(int32_t groupID) { VOSK_UNBUILT(); }
    void ShowRedDot(int index) { VOSK_UNBUILT(); }
    void HideRedDot(int index) { VOSK_UNBUILT(); }
    void AllHideRedDot() { VOSK_UNBUILT(); }
};

inline void QuestSubUI::Declare(ClassInfo&) {}

}  // namespace vosk
