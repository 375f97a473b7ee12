/*
 * Sets the companion window up for dolls and takes in the server's change of the summoned doll,
 * whose table ID goes to the player's character info and then to `_info`.
 */
#include "companions/window/MagicDollUI.h"

#include "companions/inventory/CompanionFamily.h"
#include "network/PacketManager.h"
#include "wire/CompanionMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {

void MagicDollUI::Declare(ClassInfo&) {}

void MagicDollUI::OnCreate() {
    _family = &kDollFamily;
    VOSK_HANDLE_WITH(S2C_Change_SummonmagicDoll, Recv_S2C_Change_SummonmagicDoll);
    CompanionUI::OnCreate();
}

void MagicDollUI::Recv_S2C_Change_SummonmagicDoll(CPacket& packet) {
    // A reply too short to hold its doll changes nothing.
    if (packet.getSize() < CPacket::_headerSize + sizeof(int32_t)) return;
    const auto [tableID] = Decode(PacketHelper::S2C_Change_SummonmagicDoll_Recv, packet);
    // Stored before `RecvBasic`, so that anything reading the character info during that call
    // finds the new doll.
    MyCharacterInfo::Instance->_characterInfo._summonTID = tableID;
    _info->RecvBasic(tableID);
}

}  // namespace vosk
