#include "companions/inventory/CharacterTransformInven.h"

#include "companions/collection/CompanionCollectionTables.h"
#include "companions/data/CompanionTables.h"
#include "companions/inventory/CompanionFamily.h"
#include "companions/window/CharacterTransformUI.h"
#include "companions/window/TransformGetUI.h"
#include "foundation/sdk/AttributionManager.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/hud/MainUI.h"
#include "wire/CompanionMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

constexpr CompanionFamily kCards{
    .window = []() -> CompanionUI& { return *CharacterTransformUI::Instance; },
    .resultWindow = []() -> CompanionGetUI& { return *TransformGetUI::Instance; },
    .row = [](int32_t tableID) -> const CompanionTableData* { return TransformTable::GetProperty(tableID); },
    .collections = CollectionsOf<TransformCollectionTable>,
    .registration = PacketHelper::C2S_TransformCard_Collection_Regist_Send,
    .isRegistered = &MyCharacterInfo::CheckTransformCollectionSlot,
    .setRegistered = &MyCharacterInfo::UpdateTransformCardCollectionData,
    .checkHudButton = [] { MainUI::Instance->CheckBtn_TransformChange(); },
    .reportGain = &AttributionManager::Event_GetTransform,
    .reportSynthesis = &AttributionManager::Event_TransformSynthesize,
    .gainText = "NoticeMessage_Transform_GetTransformCard",
    .renewsMarks = false,
};

}  // namespace

void CharacterTransformInven::Declare(ClassInfo&) {}

void CharacterTransformInven::OnCreate() {
    SetUp(kCards, IsFirstReceiveTransformInven, IsFirstReceiveTransformTempInven);
    VOSK_HANDLE_WITH(S2C_TransformCard_Inven, RecvOwnedList);
    VOSK_HANDLE_WITH(S2C_TransformCard_Get_RandomBox_UseItem, RecvBoxDraw);
    VOSK_HANDLE_WITH(S2C_TransformCard_Get_RandomBox_ShopBuy, RecvShopDraw);
    VOSK_HANDLE_WITH(S2C_TransformCard_Synthesis, RecvSynthesis);
    VOSK_HANDLE_WITH(S2C_TransformCard_BlessSynthesis, RecvBlessSynthesis);
    VOSK_HANDLE_WITH(S2C_TransformCard_TempInven, RecvPendingList);
    VOSK_HANDLE_WITH(S2C_TransformCardTemp_Confirm, RecvDrawKept);
    VOSK_HANDLE_WITH(S2C_TransformCardTemp_Change, RecvReroll);
    VOSK_HANDLE_WITH(S2C_TransformCard_Collection_Regist, RecvRegistration);
    VOSK_HANDLE_WITH(S2C_TransformCard_GetSynthesisFailReward, RecvFailReward);
    VOSK_HANDLE_WITH(S2C_TransformCard_Lock, RecvLock);
    VOSK_HANDLE_WITH(S2C_TransformCard_DeComposition, RecvDecomposition);
    VOSK_HANDLE_WITH(S2C_TransformCard_Get_ItemBox, RecvItemBox);
}

void CharacterTransformInven::Send_C2S_TransformItemInven() {
    Network::Request(PacketHelper::C2S_TransformCard_Inven_Send);
}

void CharacterTransformInven::Send_C2S_TransformTempInven() {
    Network::Request(PacketHelper::C2S_TransformCard_TempInven_Send);
}

}  // namespace vosk
