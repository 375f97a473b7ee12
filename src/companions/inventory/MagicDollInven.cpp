#include "companions/inventory/MagicDollInven.h"

#include "companions/collection/CompanionCollectionTables.h"
#include "companions/data/CompanionTables.h"
#include "companions/inventory/CompanionFamily.h"
#include "companions/window/MagicDollGetUI.h"
#include "companions/window/MagicDollUI.h"
#include "foundation/sdk/AttributionManager.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/hud/MainUI.h"
#include "wire/CompanionMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

constexpr CompanionFamily kDolls{
    .window = []() -> CompanionUI& { return *MagicDollUI::Instance; },
    .resultWindow = []() -> CompanionGetUI& { return *MagicDollGetUI::Instance; },
    .row = [](int32_t tableID) -> const CompanionTableData* { return MagicDollTable::GetProperty(tableID); },
    .collections = CollectionsOf<MagicDollCollectionTable>,
    .registration = PacketHelper::C2S_MagicDoll_Collection_Regist_Send,
    .isRegistered = &MyCharacterInfo::CheckMagicDollCollectionSlot,
    .setRegistered = &MyCharacterInfo::UpdateMagicDollCollectionData,
    .checkHudButton = [] { MainUI::Instance->CheckBtn_MagicDollChange(); },
    .reportGain = &AttributionManager::Event_GetMagicDoll,
    .reportSynthesis = &AttributionManager::Event_MagicDollSynthesize,
    .gainText = "NoticeMessage_Pet_GetPetCard",
    .renewsMarks = true,
};

}  // namespace

void MagicDollInven::Declare(ClassInfo&) {}

void MagicDollInven::OnCreate() {
    SetUp(kDolls, IsFirstReceiveMagicDollInven, IsFirstReceiveMagicDollTempInven);
    VOSK_HANDLE_WITH(S2C_MagicDollInven, RecvOwnedList);
    VOSK_HANDLE_WITH(S2C_MagicDoll_Get_RandomBox_UseItem, RecvBoxDraw);
    VOSK_HANDLE_WITH(S2C_MagicDoll_Get_RandomBox_ShopBuy, RecvShopDraw);
    VOSK_HANDLE_WITH(S2C_MagicDoll_Synthesis, RecvSynthesis);
    VOSK_HANDLE_WITH(S2C_MagicDoll_BlessSynthesis, RecvBlessSynthesis);
    VOSK_HANDLE_WITH(S2C_MagicDollTempInven, RecvPendingList);
    VOSK_HANDLE_WITH(S2C_MagicDollTemp_Confirm, RecvDrawKept);
    VOSK_HANDLE_WITH(S2C_MagicDollTemp_Change, RecvReroll);
    VOSK_HANDLE_WITH(S2C_MagicDoll_Collection_Regist, RecvRegistration);
    VOSK_HANDLE_WITH(S2C_MagicDoll_SynthesisFailReward, RecvFailReward);
    VOSK_HANDLE_WITH(S2C_MagicDoll_Lock, RecvLock);
    VOSK_HANDLE_WITH(S2C_MagicDoll_DeComposition, RecvDecomposition);
    VOSK_HANDLE_WITH(S2C_MagicDoll_Get_ItemBox, RecvItemBox);
}

void MagicDollInven::Send_C2S_MagicDollItemInven() { Network::Request(PacketHelper::C2S_MagicDollInven_Send); }

void MagicDollInven::Send_C2S_MagicDollTempInven() { Network::Request(PacketHelper::C2S_MagicDollTempInven_Send); }

}  // namespace vosk
