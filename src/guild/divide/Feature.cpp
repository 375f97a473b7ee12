/*
 * Adds the component classes of the guild's distribution and exchange screens to the feature's
 * registry, from whole pages, tabs and pop-ups down to the member, time, statement and listing
 * rows shown in them; the body holds nothing but these Add calls.
 */
#include "engine/scene/Registry.h"
#include "guild/divide/GuildDivideMain.h"
#include "guild/divide/GuildDividePopup.h"
#include "guild/divide/GuildDivideRegist.h"
#include "guild/divide/GuildDivideRegistWindowUI.h"
#include "guild/divide/GuildDivideStatementDivide.h"
#include "guild/divide/GuildDivideStatementTrade.h"
#include "guild/divide/GuildDivideTrade.h"
#include "guild/divide/GuildDivideUI.h"
#include "guild/divide/GuildExchangeSlot.h"

namespace vosk {

VOSK_FEATURE(guild_divide) {
    registry.Add<GuildDivideRegistWindowUI, GuildDivideStatementDivide, GuildDivideStatementTrade, GuildDivideMain>();
    registry.Add<GuildDivideUI, GuildDivideTrade, GuildDivideRegist, GuildExchangeSlot>();
    registry.Add<SlotDivideGuildMemberPopup, GuildDividePopup>();
    registry.Add<SlotDivideGuildMember, SlotGuildDivideTime, SlotGuildDivideStatementDivide>();
}

}  // namespace vosk
