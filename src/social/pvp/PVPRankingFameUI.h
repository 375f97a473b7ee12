#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class CPacket;
class PVPRankingFameUI : public Component {
    VOSK_COMPONENT(PVPRankingFameUI, Component)

public:
    static inline Ref<PVPRankingFameUI> Instance;
    void Recv_HonorRank_List(CPacket& packet) { VOSK_UNBUILT(); }
};

inline void PVPRankingFameUI::Declare(ClassInfo&) {}

}  // namespace vosk
