#pragma once

#include "engine/scene/Component.h"

namespace vosk {

struct SubQuestTableData;

class GuildQuest : public Component {
    VOSK_COMPONENT(GuildQuest, Component)

public:
    static inline Ref<GuildQuest> Instance;
    void Show() { VOSK_UNBUILT(); }
    void Hide() { VOSK_UNBUILT(); }
    void ShowRedDot(int index) { VOSK_UNBUILT(); }
    void HideRedDot(int index) { VOSK_UNBUILT(); }
    void AllHideRedDot() { VOSK_UNBUILT(); }
    void SetInfo(const SubQuestTableData& row) { VOSK_UNBUILT(); }
};

inline void GuildQuest::Declare(ClassInfo&) {}

}  // namespace vosk
