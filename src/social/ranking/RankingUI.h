#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class CPacket;
class RankingUI : public WindowUI {
    VOSK_COMPONENT(RankingUI, WindowUI)

public:
    static inline Ref<RankingUI> Instance;
    void Show() override { VOSK_UNBUILT(); }
    void Recv_HonorRank_List(CPacket& packet) { VOSK_UNBUILT(); }
    void Clear() { VOSK_UNBUILT(); }
};

inline void RankingUI::Declare(ClassInfo&) {}

}  // namespace vosk
