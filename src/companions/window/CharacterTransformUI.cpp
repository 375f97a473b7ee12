/*
 * Sets up the companion window for transform cards: it picks the card family, registers for two
 * server messages and passes what they bring to the info panel. The automatic transform is also
 * stored in the character's own data, so both places change with one message.
 */
#include "companions/window/CharacterTransformUI.h"

#include "companions/data/CompanionTables.h"
#include "companions/inventory/CompanionFamily.h"
#include "network/PacketManager.h"
#include "wire/CompanionMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {

void CharacterTransformUI::Declare(ClassInfo&) {}

std::string_view CharacterTransformUI::ClassIcon(int classType) {
    switch (classType) {
        case TransformClassType_Public:
            return IMG_CLASS_PUBLIC;
        case TransformClassType_Knight:
            return IMG_CLASS_KNIGHT;
        case TransformClassType_Archer:
            return IMG_CLASS_ARCHER;
        case TransformClassType_Mage:
            return IMG_CLASS_MAGICIAN;
        default:
            return {};
    }
}

void CharacterTransformUI::OnCreate() {
    // Set before the base OnCreate, so the family is already there when the base sets itself up.
    _family = &kCardFamily;
    VOSK_HANDLE_WITH(S2C_Set_AutoTransformID, Recv_S2C_Set_AutoTransformID);
    VOSK_HANDLE(S2C_Transform_SetShowTransformOriginal);
    CompanionUI::OnCreate();
}

// The cast relies on the panel's selection coming from the card family's table.
const TransformTableData* CharacterTransformUI::SelectedCard() const {
    return static_cast<const TransformTableData*>(_info ? _info->Selected() : nullptr);
}

void CharacterTransformUI::Recv_S2C_Set_AutoTransformID(CPacket& packet) {
    // A reply too short to hold its card changes nothing.
    if (packet.getSize() < CPacket::_headerSize + sizeof(int32_t)) return;
    // Decoding comes after the size check, which asks for the header plus four bytes.
    const auto [transformID] = Decode(PacketHelper::S2C_Set_AutoTransformID_Recv, packet);
    MyCharacterInfo::Instance->_characterInfo._autoTransformID = transformID;
    _info->RecvBasic(transformID);
}

void CharacterTransformUI::Recv_S2C_Transform_SetShowTransformOriginal(bool isShowOriginal) {
    _info->RecvShowOriginal(isShowOriginal);
}

}  // namespace vosk
