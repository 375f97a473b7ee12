/*
 * Carries a conversation with an NPC from the tap to the window it opens. A tap sends a talk
 * request and plays the voice, and the server's answer then opens a shop, the warehouse or a paid
 * teleport question. `_talkNpcUID` keeps the NPC between the request and the confirmed teleport.
 */
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/GlobalTable.h"
#include "items/data/Currencies.h"
#include "items/warehouse/WarehouseUI.h"
#include "maps/worldmap/TeleportInfoTable.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "trade/npcshop/NPCShopUI.h"
#include "trade/sellshop/SellShopUI.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Messages.h"
#include "wire/ItemMessages.h"
#include "wire/TradeMessages.h"
#include "wire/WorldMessages.h"
#include "world/actor/Character.h"
#include "world/actor/NPCTable.h"
#include "world/manager/WorldManager.h"

namespace vosk {
namespace {

constexpr int32_t kTalkTeleport = 3, kTalkSellShop = 4;

constexpr ResultText kTeleportFailures[] = {
    {1, "kNPC_Talk_Teleport_Result_DistanceOver"},      {2, "Label_NotEnoughGold"},
    {3, "kNPC_Talk_Teleport_Result_CantTeleportState"}, {4, "kNPC_Talk_Teleport_Result_UnderLevel"},
    {5, "kNPC_Talk_Teleport_Result_OverLevel"},
};

std::string TeleportQuestion(const TeleportInfoTableData& row) {
    // A limit of 1 or less counts as no limit. Levels 10 to 50 name both, 10 with a maximum of 0
    // names only the minimum, and 1 to 50 names only the maximum.
    if (row.LevelMin > 1 && row.LevelMax > 1) {
        return GetText("Msg_NpcTeleportQustion_MinMax", row.LevelMin, row.LevelMax);
    }
    if (row.LevelMin > 1) return GetText("Msg_NpcTeleportQustion_Min", row.LevelMin);
    if (row.LevelMax > 1) return GetText("Msg_NpcTeleportQustion_Max", row.LevelMax);
    return GetText("Msg_NpcTeleportQustion");
}

void PlayVoice(const Character& npc) { SoundManager::Instance->PlayNPCSound(NPCTable::GetSoundResource(npc._tableID)); }

}  // namespace

void WorldManager::HandleNpcMessages() {
    VOSK_HANDLE(S2C_NPC_Talk);
    VOSK_HANDLE(S2C_NPC_Talk_Teleport);
    VOSK_HANDLE(S2C_NPC_Talk_Dont);
    VOSK_HANDLE(S2C_Open_NPCShop);
    VOSK_HANDLE(S2C_Warehouse_ItemList);
}

void WorldManager::TapNpc(Character& npc) {
    const NPCTableData* row = npc._npcTableData;
    // Portals, passers-by and NPCs without a table row only speak, and nothing is sent to the
    // server for them.
    if (row && !npc._isPortal && row->NPCSubType != eNPCSubType_Passerby) {
        NpcButtonClickEvent(&npc);
    } else {
        PlayVoice(npc);
    }
}

void WorldManager::NpcButtonClickEvent(Character* npc) {
    // Repeats part of TapNpc's test, so callers that skip TapNpc may pass null or a portal.
    if (!npc || !npc->_npcTableData || npc->_isPortal) return;
    _targetDropItem = nullptr;
    ClearMovePath();
    Send_C2S_Npc_Talk(npc->_uid);
    PlayVoice(*npc);
}

void WorldManager::Send_C2S_Npc_Talk(int64_t npcUID) {
    // No talk is started during a teleport, and the NPC of the last talk stays stored.
    if (_isTeleport) return;
    _talkNpcUID = npcUID;
    Network::Request(PacketHelper::C2S_NPC_Talk_Send, npcUID);
}

void WorldManager::Recv_S2C_NPC_Talk(int32_t talkType, int32_t tableID, int64_t npcUID) {
    // Handled before the table lookup, because a sell shop needs no teleport row.
    if (talkType == kTalkSellShop) return SellShopUI::Instance->Show(npcUID);
    const TeleportInfoTableData* row = TeleportInfoTable::GetProperty(tableID);
    // Other talk types, and teleports without a row, are ignored silently.
    if (talkType != kTalkTeleport || !row) return;
    PopupMessageNormal::Instance->Show({.kind = PopupRequest::kPayment,
                                        .text = TeleportQuestion(*row),
                                        .payment = {kGoldTID, row->Price},
                                        .confirm = [] { Instance->Send_C2S_NPC_Talk_Teleport(); }});
}

void WorldManager::Send_C2S_NPC_Talk_Teleport() {
    Network::Request(PacketHelper::C2S_NPC_Talk_Teleport_Send, _talkNpcUID);
}

void WorldManager::Recv_S2C_NPC_Talk_Teleport(int16_t result) { ToastResult(kTeleportFailures, result); }

void WorldManager::Recv_S2C_NPC_Talk_Dont(uint8_t result) {
    // Only result 0 has a message, which shows the required level from the global table. Other
    // results pass without notice.
    if (result == 0) Toast("Npc_Talk_Dont_Result_UnderWarehouseUseLevel", GlobalTable::Note("Warehouse_Use_Level"));
}

void WorldManager::Recv_S2C_Open_NPCShop(int64_t npcUID, int32_t npcTableID, int32_t castleTax) {
    // The window is opened before its list is filled in.
    NPCShopUI::Instance->Show();
    NPCShopUI::Instance->SetShopItemList(npcUID, npcTableID, castleTax);
}

void WorldManager::Recv_S2C_Warehouse_ItemList(CPacket& packet) {
    const auto [size, items] = Decode(PacketHelper::S2C_Warehouse_ItemList_Recv, packet);
    WarehouseUI::Instance->Show(size, items);
}

}  // namespace vosk
