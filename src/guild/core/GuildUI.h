#pragma once

#include "ui/shell/WindowUI.h"
#include "wire/GuildInfo.h"

namespace vosk {

class GuildRequestPresentUI;
class Sprite;
class GuildUI : public WindowUI {
    VOSK_COMPONENT(GuildUI, WindowUI)

public:
    static inline Ref<GuildUI> Instance;
    void Send_C2S_Guild_Info() { VOSK_UNBUILT(); }
    GuildInfo _guildInfo;
    Ref<GuildRequestPresentUI> _guildRequestPresentUI;
    static void SetGuildEmblem(int32_t id, Sprite& spBg, Sprite& spMark) { VOSK_UNBUILT(); }
    void InfoInit() { VOSK_UNBUILT(); }
    void CheckRedDotbySideTab() { VOSK_UNBUILT(); }
    enum GuildTableTabRedDotType {
        kGuildRequestPresent,
        kGuildAdmission,
        kGuildCreate,
        kGuildRanking,
        kGuildInfo,
        kGuildMember,
        kGuildQuest
    };
    void ShowRedDot(GuildTableTabRedDotType dot) { VOSK_UNBUILT(); }
    void HideRedDot(GuildTableTabRedDotType dot) { VOSK_UNBUILT(); }
};

inline void GuildUI::Declare(ClassInfo&) {}

}  // namespace vosk
