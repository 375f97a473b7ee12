/*
 * Keeps the player's guild state in step with the server: the enemy and alliance lists, the guild
 * record and the place in the guild's chat channel. Requests leave through Network or ChatClient,
 * and the handlers registered in HandleGuildMessages store what comes back. The guild record has
 * to arrive before the channel can be joined, since the join packet carries the guild UID from it.
 */
#include <algorithm>

#include "network/ChatClient.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "social/chat/ChattingUI.h"
#include "ui/shared/Messages.h"
#include "wire/GuildMessages.h"
#include "wire/SocialMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

bool Contains(const std::vector<int64_t>& guilds, int64_t guildUID) {
    return std::ranges::find(guilds, guildUID) != guilds.end();
}

}  // namespace

void MyCharacterInfo::HandleGuildMessages() {
    VOSK_HANDLE(S2C_Guild_LevelUpNotify);
    VOSK_HANDLE(S2C_Guild_Enemy_LightList);
    VOSK_HANDLE(S2C_Guild_Enemy_Add_Notify);
    VOSK_HANDLE(S2C_Guild_Enemy_Delete_Notify);
    VOSK_HANDLE(S2C_Guild_Alliance_LightList);
    VOSK_HANDLE(S2C_Guild_Alliance_Add_Notify);
    VOSK_HANDLE(S2C_Guild_Alliance_Delete_Notify);
    VOSK_HANDLE(S2C_Character_GuildInfo);
    VOSK_HANDLE(S2C_Join_GuildChannel);
}

void MyCharacterInfo::Recv_S2C_Guild_LevelUpNotify(int16_t level) { Toast("Msg_Guild_LevelUp", level); }

void MyCharacterInfo::Send_C2S_Guild_Enemy_LightList() { Network::Send(PacketHelper::C2S_Guild_Enemy_LightList_Send); }

bool MyCharacterInfo::ContainsEnemyGuildUID(int64_t guildUID) const { return Contains(_enemyGuildList, guildUID); }

// The received list replaces the stored one as a whole, so guilds that are missing from it are
// gone afterwards.
void MyCharacterInfo::Recv_S2C_Guild_Enemy_LightList(std::vector<int64_t> guilds) {
    _enemyGuildList = std::move(guilds);
    _enemyGuildListlastUpdateTime = NextChangeStamp();
}

void MyCharacterInfo::Recv_S2C_Guild_Enemy_Add_Notify(int64_t guildUID) {
    // A repeated notice must not add a second copy. The stamp below moves even when the list stays
    // the same.
    if (!ContainsEnemyGuildUID(guildUID)) _enemyGuildList.push_back(guildUID);
    _enemyGuildListlastUpdateTime = NextChangeStamp();
}

void MyCharacterInfo::Recv_S2C_Guild_Enemy_Delete_Notify(int64_t guildUID) {
    // Removes every match and does nothing when the guild is not listed.
    std::erase(_enemyGuildList, guildUID);
    _enemyGuildListlastUpdateTime = NextChangeStamp();
}

void MyCharacterInfo::Send_C2S_Guild_Alliance_LightList() {
    Network::Send(PacketHelper::C2S_Guild_Alliance_LightList_Send);
}

bool MyCharacterInfo::ContainsAllianceGuildUID(int64_t guildUID) const {
    return Contains(_allianceGuildList, guildUID);
}

void MyCharacterInfo::Recv_S2C_Guild_Alliance_LightList(std::vector<int64_t> guilds) {
    _allianceGuildList = std::move(guilds);
    _allianceGuildListLastUpdateTime = NextChangeStamp();
}

void MyCharacterInfo::Recv_S2C_Guild_Alliance_Add_Notify(int64_t guildUID) {
    if (!ContainsAllianceGuildUID(guildUID)) _allianceGuildList.push_back(guildUID);
    _allianceGuildListLastUpdateTime = NextChangeStamp();
}

void MyCharacterInfo::Recv_S2C_Guild_Alliance_Delete_Notify(int64_t guildUID) {
    std::erase(_allianceGuildList, guildUID);
    _allianceGuildListLastUpdateTime = NextChangeStamp();
}

void MyCharacterInfo::Send_C2S_Character_GuildInfo(std::function<void()> callback) {
    Network::Send(PacketHelper::C2S_Character_GuildInfo_Send);
    // One callback is held at a time: a second request made before the reply replaces it.
    actionRecvGuildInfo = std::move(callback);
}

void MyCharacterInfo::Recv_S2C_Character_GuildInfo(CharacterGuildInfo info) {
    _characterGuildInfo = std::move(info);
    Send_C2S_Join_GuildChannel();
    // The callback leaves the field before it runs, so it runs once at most and may itself send a
    // new request with another callback without losing that one.
    if (const std::function<void()> callback = std::exchange(actionRecvGuildInfo, {})) callback();
}

void MyCharacterInfo::Send_C2S_Join_GuildChannel() {
    // A guild UID of -1 means that there is no channel to join. The flag is raised on sending, not
    // on the reply, so further guild records do not send a second join.
    if (_isGuildChannelJoined || _characterGuildInfo._guildUID == -1) return;
    _isGuildChannelJoined = true;
    ChatClient::Send(PacketHelper::C2S_Join_GuildChannel_Send, _characterGuildInfo._guildUID);
    // The guild's dots on the minimap change with it.
    _myGuildListLastUpdateTime = NextChangeStamp();
}

void MyCharacterInfo::Recv_S2C_Join_GuildChannel(uint8_t result) {
    if (result == 0 && ChattingUI::Instance) ChattingUI::Instance->AddSystemMessage(GetText("Msg_ConnentGuildChannel"));
}

void MyCharacterInfo::Send_C2S_Out_GuildChannel() {
    // Tests and clears the flag in one step: leaving twice sends one packet, and a later join is
    // possible again.
    if (!std::exchange(_isGuildChannelJoined, false)) return;
    ChatClient::Send(PacketHelper::C2S_Out_GuildChannel_Send);
    _myGuildListLastUpdateTime = NextChangeStamp();
}

void MyCharacterInfo::Send_C2S_ChatWorld_Move(int mapID, Vec3 pos) {
    const Vec3 step = pos - _lastSendChatWorld;
    // The limit applies to the squared length, so steps shorter than 0.00001 are dropped. The last
    // sent position then stays as it is, which lets tiny steps add up until they pass the limit.
    if (glm::dot(step, step) < 1e-10f) return;
    _lastSendChatWorld = pos;
    ChatClient::Send(PacketHelper::C2S_ChatWorldMove_Send, mapID, SaturatingCast(pos.x), SaturatingCast(pos.z));
}

}  // namespace vosk
