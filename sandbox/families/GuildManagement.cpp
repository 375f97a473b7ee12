// Founding and running a guild: its settings, name and mark, leaving and dissolving it, and its raids.

#include "sandbox/rules/GuildManagement.h"

#include "sandbox/Sandbox.h"
#include "sandbox/families/Families.h"
#include "wire/GuildContentMessages.h"
#include "wire/GuildMessages.h"

namespace vosk::sandbox {
namespace {

using namespace PacketHelper;

// Name and profile share a type, and so do joinType and playRule, so the compiler won't notice if
// either pair is exchanged. Their order must match both the request and FoundGuild.
void Found(Session& session, int32_t mark, const std::string& name, const std::string& profile, uint8_t joinType,
           uint8_t playRule) {
    session.Reply(S2C_Guild_Create_Send,
                  FoundGuild(session.GetWorld(), *session.player, mark, name, profile, joinType, playRule));
}

// Covers the texts and settings only; the name and the mark are changed by Rename and Mark through
// their own messages.
void Modify(Session& session, const std::string& notice, const std::string& profile, uint8_t joinType,
            uint8_t playRule) {
    session.Reply(S2C_Guild_InfoModify_Send,
                  ModifyGuildInfo(session.GetWorld(), *session.player, notice, profile, joinType, playRule));
}

// RenameGuild writes tickets through the reference, so it runs before the reply is built. The
// count goes out with refusals too, as 0 if the rule doesn't set it.
void Rename(Session& session, const std::string& name) {
    uint8_t tickets = 0;
    const uint8_t result = RenameGuild(session.GetWorld(), *session.player, name, tickets);
    session.Reply(S2C_Change_GuildName_Send, result, tickets);
}

void Mark(Session& session, int32_t mark) {
    session.Reply(S2C_Guild_MarkModify_Send, ChangeGuildMark(session.GetWorld(), *session.player, mark));
}

void Leave(Session& session) { session.Reply(S2C_Guild_Leave_Send, LeaveGuild(session.GetWorld(), *session.player)); }

void Destroy(Session& session) {
    session.Reply(S2C_Guild_Destroy_Send, DestroyGuild(session.GetWorld(), *session.player));
}

void Raids(Session& session) {
    int32_t keys = 0;
    // GuildRaids returns the raids and fills keys on the way. Keys come first in the message, so
    // folding this call into the reply would make the result depend on the order of argument
    // evaluation.
    std::vector<GuildRaidInfo> raids = GuildRaids(session.GetWorld(), *session.player, keys);
    session.Reply(S2C_GuildRaid_Info_Send, keys, raids);
}

// Opening and entering are separate requests. Both name the raid by its table ID alone; the guild
// isn't sent but has to be found from the player.
void OpenRaid(Session& session, int32_t raidTID) {
    session.Reply(S2C_GuildRaid_Open_Send, OpenGuildRaid(session.GetWorld(), *session.player, raidTID));
}

void EnterRaid(Session& session, int32_t raidTID) {
    session.Reply(S2C_GuildRaid_Join_Send, EnterGuildRaid(session.GetWorld(), *session.player, raidTID));
}

}  // namespace

VOSK_FAMILY(GuildManagement) {
    VOSK_ROUTE(kGame, C2S_Guild_Create, Found);
    VOSK_ROUTE(kGame, C2S_Guild_InfoModify, Modify);
    VOSK_ROUTE(kGame, C2S_Change_GuildName, Rename);
    VOSK_ROUTE(kGame, C2S_Guild_MarkModify, Mark);
    VOSK_ROUTE(kGame, C2S_Guild_Leave, Leave);
    VOSK_ROUTE(kGame, C2S_Guild_Destroy, Destroy);
    VOSK_ROUTE(kGame, C2S_GuildRaid_Info, Raids);
    VOSK_ROUTE(kGame, C2S_GuildRaid_Open, OpenRaid);
    VOSK_ROUTE(kGame, C2S_GuildRaid_Join, EnterRaid);
}

}  // namespace vosk::sandbox
