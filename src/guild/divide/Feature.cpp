#include "engine/scene/Registry.h"
#include "guild/divide/GuildDividePopup.h"
#include "guild/divide/GuildDivideRegistWindowUI.h"
#include "guild/divide/GuildDivideStatementDivide.h"
#include "guild/divide/GuildDivideUI.h"

namespace vosk {

VOSK_FEATURE(guild_divide) {
    registry.Add<GuildDivideRegistWindowUI, GuildDivideStatementDivide, GuildDivideUI>();
    registry.Add<SlotDivideGuildMemberPopup, GuildDividePopup>();
}

}  // namespace vosk
