#include "guild/siege/SiegeUI.h"

#include "guild/siege/SiegeTables.h"
#include "maps/worldmap/WorldMapTable.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "social/chat/ChattingUI.h"
#include "ui/hud/MainUI.h"
#include "ui/shared/Messages.h"
#include "wire/GuildContentMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {

SiegeStep CountDownSiege(int64_t& startSeconds, int64_t& endSeconds, int64_t declareSeconds) {
    const auto countDown = [](int64_t& seconds) { return seconds >= 0 && --seconds == -1; };
    if (startSeconds < 0 && endSeconds >= 0) return {SiegePhase::OffensiveEnterAndCombat, countDown(endSeconds)};
    if (endSeconds < 0 && startSeconds >= 0 && startSeconds <= declareSeconds) {
        return {SiegePhase::DefenceEnterAndDeclar, countDown(startSeconds)};
    }
    if (endSeconds < 0 && startSeconds > declareSeconds) return {SiegePhase::PrevDeclare, countDown(startSeconds)};
    return {SiegePhase::None, countDown(startSeconds)};
}

void SiegeUI::Declare(ClassInfo&) {}

void SiegeUI::OnCreate() {
    SetActive(false);
    eSiegePhase = SiegePhase::None;
    VOSK_HANDLE(S2C_Siege_Info);
    VOSK_HANDLE(S2C_Siege_Noti);
}

void SiegeUI::Send_C2S_Siege_Info() { Network::Request(PacketHelper::C2S_Siege_Info_Send); }

// Monsters hold a castle with the uid -1, which is also what a player without a guild has.
bool SiegeUI::IsCastellan() const {
    if (List_SiegeInfo.empty()) return false;
    const int64_t guildUID = MyCharacterInfo::Instance->_characterGuildInfo._guildUID;
    return guildUID != -1 && List_SiegeInfo.front()._guildUID == guildUID;
}

void SiegeUI::Recv_S2C_Siege_Info(const std::vector<SiegeInfo>& siegeInfoList) {
    List_SiegeInfo = siegeInfoList;
    // The HUD's siege button always follows the first castle.
    if (MainUI* hud = MainUI::Instance; hud && !List_SiegeInfo.empty()) {
        hud->_siegeStartTime = List_SiegeInfo.front()._siegeStartTimeSeconds;
        hud->_siegeEndTime = List_SiegeInfo.front()._siegeEndTimeSeconds;
        if (hud->IsActive()) hud->SiegeDayCoroutineGrp();
    }
}

// A castle already listed keeps its record until the next list.
void SiegeUI::Recv_S2C_Siege_Noti(uint8_t notiType, const SiegeInfo& siegeInfo) {
    const bool isListed =
        std::ranges::any_of(List_SiegeInfo, [&](const SiegeInfo& listed) { return listed._tid == siegeInfo._tid; });
    if (!isListed) List_SiegeInfo.push_back(siegeInfo);
    const SiegeTableData* castle = SiegeTable::GetDatasByGrpID(siegeInfo._tid);
    if (!castle) return Toast("Message None");

    const WorldMapTableData* map = WorldMapTable::GetProperty(castle->WorldMapTID);
    const std::string town = map ? map->TownName : "";
    std::string text;
    switch (notiType) {
        case kSiegeNotiType_Start:
            text = GetText("Msg_Siege_Start", castle->Name);
            break;
        case kSiegeNotiType_End:
            text = siegeInfo._guildUID == -1 ? GetText("Msg_Siege_TeamWin_NPC", town)
                                             : GetText("Msg_Siege_TeamWin_Guild", town, siegeInfo._guildName);
            break;
        case kSiegeNotiType_ChangeSIegeGuild:
            text = GetText("Msg_Siege_TeamChange", town, siegeInfo._guildName);
            break;
        default:
            return;
    }
    ToastText(text);
    if (ChattingUI::Instance) ChattingUI::Instance->AddSystemMessage(text);
}

}  // namespace vosk
