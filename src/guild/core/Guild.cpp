/*
 * Subscribes to the guild's messages, answers questions about membership and level, and resets the
 * guild's data.
 */
#include "guild/core/Guild.h"

#include "foundation/tables/GlobalTable.h"
#include "guild/core/GuildTable.h"
#include "network/PacketManager.h"
#include "wire/GuildMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {

void Guild::Declare(ClassInfo&) {}

void Guild::OnCreate() {
    VOSK_HANDLE(S2C_Guild_Info);
    VOSK_HANDLE(S2C_Guild_JoinNotify);
    VOSK_HANDLE(S2C_Guild_BanNotify);
    VOSK_HANDLE(S2C_Guild_DestroyNotify);
    VOSK_HANDLE(S2C_Guild_MemberList);
    VOSK_HANDLE(S2C_Change_GuildName_Notify);
}

// A guild UID of -1 means no guild. The player's data must already exist, here and in
// HasJoinLevel.
bool Guild::IsInGuild() { return MyCharacterInfo::Instance->_characterInfo._guildUID != -1; }

bool Guild::HasJoinLevel() {
    return MyCharacterInfo::Instance->_characterInfo._chrLevel >= GlobalTable::Note("Guild_Join_Level");
}

const GuildData* Guild::GuildTableData() const { return _guildData ? _guildData : GuildTable::GetProperty(1); }

void Guild::InfoInit() {
    _guildInfo = {};
    _isAttendance = _getAttendanceReward = _getWeeklyReward = _FirstInitialize = false;
    _memberWeeklyPoint = _memberPrevWeeklyPoint = 0;
    // Comes last, so that whoever redraws on the new stamp finds the fields already reset.
    Changed();
}

}  // namespace vosk
