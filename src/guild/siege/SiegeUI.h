#pragma once

#include "ui/shell/WindowUI.h"
#include "wire/SiegeInfo.h"

namespace vosk {

enum class SiegePhase : int32_t {
    None = -1,
    PrevDeclare,
    DefenceEnterAndDeclar,
    OffensiveEnterAndCombat,
    AfterCombat,
    End
};
enum SiegeNotiType : uint8_t { kSiegeNotiType_Start, kSiegeNotiType_End, kSiegeNotiType_ChangeSIegeGuild };

/// One second of a castle's countdowns: the phase they mean, and whether the castles must be asked for again.
struct SiegeStep {
    SiegePhase phase = SiegePhase::None;
    bool isAskAgain = false;
};
/// Counts the start or the end of a siege down by one second, given the length of the declaration window.
/// A castle is asked for again only when a running countdown ends, not while none runs.
SiegeStep CountDownSiege(int64_t& startSeconds, int64_t& endSeconds, int64_t declareSeconds);

/// The siege window, and the castles as the server last told them.
class SiegeUI : public WindowUI {
    VOSK_COMPONENT(SiegeUI, WindowUI)

public:
    static inline Ref<SiegeUI> Instance;

    void OnCreate() override;
    void Show() override { VOSK_UNBUILT(); }

    void Send_C2S_Siege_Info();
    /// Whether the player's guild holds the first castle. Without a guild, never.
    bool IsCastellan() const;

    /// In castle-id order: castle n is entry n - 1.
    std::vector<SiegeInfo> List_SiegeInfo;
    SiegePhase eSiegePhase = SiegePhase::None;

private:
    void Recv_S2C_Siege_Info(const std::vector<SiegeInfo>& siegeInfoList);
    void Recv_S2C_Siege_Noti(uint8_t notiType, const SiegeInfo& siegeInfo);
};

}  // namespace vosk
