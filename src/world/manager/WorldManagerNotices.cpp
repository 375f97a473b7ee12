/*
 * Registers the handlers for a few server notices and passes each on to a message, a window or the
 * attribution service. HandleNotices has to run before they can arrive.
 */
#include "foundation/sdk/AttributionManager.h"
#include "network/PacketManager.h"
#include "social/pvp/PVPContentsUI.h"
#include "social/pvp/PVPRankingFameUI.h"
#include "social/ranking/RankingUI.h"
#include "ui/shared/Messages.h"
#include "wire/GuildContentMessages.h"
#include "world/manager/WorldManager.h"

namespace vosk {

void WorldManager::HandleNotices() {
    VOSK_HANDLE(S2C_Guild_House_Expire);
    PacketManager& packets = *PacketManager::Instance;
    packets.AddPacket(PacketType::protocol_S2C_HonorRank_List_Recv, *this,
                      [this](CPacket& packet) { Recv_HonorRank_List(packet); });
    // The packet's content is not read, as its arrival alone is the news.
    packets.AddPacket(PacketType::protocol_S2C_FirstPayment_Recv, *this, [this](CPacket&) { Recv_First_Charge(); });
}

void WorldManager::Recv_S2C_Guild_House_Expire() { Toast("NoticeMessage_Guild_HouseRentEnd"); }

// Two windows ask for this list.
void WorldManager::Recv_HonorRank_List(CPacket& packet) {
    // The ranking window wins if both are open, and with neither open the list is dropped.
    if (RankingUI::Instance && RankingUI::Instance->IsActiveInHierarchy()) {
        RankingUI::Instance->Recv_HonorRank_List(packet);
    } else if (PVPContentsUI::Instance && PVPContentsUI::Instance->IsActiveInHierarchy()) {
        // The PVP window is the one tested, but the list goes to its fame ranking.
        PVPRankingFameUI::Instance->Recv_HonorRank_List(packet);
    }
}

void WorldManager::Recv_First_Charge() {
    if (AttributionManager::Instance) AttributionManager::Instance->Event_FirstCharge();
}

}  // namespace vosk
