/*
 * Declares the doll form of the companion window, which adds a private packet handler to the
 * shared behaviour.
 */
#pragma once

#include "companions/window/CompanionUI.h"
#include "wire/CPacket.h"

namespace vosk {

class MagicDollUI : public CompanionUI {
    VOSK_COMPONENT(MagicDollUI, CompanionUI)

public:
    static inline Ref<MagicDollUI> Instance;

    void OnCreate() override;

private:
    void Recv_S2C_Change_SummonmagicDoll(CPacket& packet);
};

}  // namespace vosk
