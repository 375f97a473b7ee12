/*
 * Fits the transform cards into the companion code that works from a CompanionFamily. The constant
 * gathers what is particular to cards: windows, tables, packets, text keys and a few switches.
 * OnCreate passes it to SetUp and then ties each card packet from the server to a handler with a
 * general name. Requests leave by two routes: the two methods at the end ask for the lists of
 * owned cards and of pending draws, while actions such as locking, synthesis or re-rolling go
 * through the send functions held in the family.
 */
#include "companions/inventory/CharacterTransformInven.h"

#include "companions/collection/CompanionCollectionPreview.h"
#include "companions/collection/CompanionCollectionTables.h"
#include "companions/data/CompanionTables.h"
#include "companions/inventory/CompanionFamily.h"
#include "companions/window/CharacterTransformUI.h"
#include "companions/window/TransformGetUI.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/sdk/AttributionManager.h"
#include "items/search/PopupItemSearchList.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/hud/MainUI.h"
#include "ui/hud/MenuRedDotType.h"
#include "wire/CompanionMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {

// Designated initializers must stand in the order in which CompanionFamily declares its members,
// so a new entry cannot simply go at the end. The window, inventory and player lambdas read
// Instance when they are called, not when this constant is built; the object has to exist by the
// time its entry is used. In sendApply the scroll's UID comes in first but goes out second, after
// the template ID; both are integers, so the compiler may not notice a swap. Card rows have no Tip
// column, which is why tip returns an empty text for every row.
const CompanionFamily kCardFamily{
    .window = []() -> CompanionUI& { return *CharacterTransformUI::Instance; },
    .resultWindow = []() -> CompanionGetUI& { return *TransformGetUI::Instance; },
    .row = [](int32_t tableID) -> const CompanionTableData* { return TransformTable::GetProperty(tableID); },
    .rows = RowsOf<TransformTable>,
    .collections = CollectionsOf<TransformCollectionTable>,
    .registration = PacketHelper::C2S_TransformCard_Collection_Regist_Send,
    .isRegistered = &MyCharacterInfo::CheckTransformCollectionSlot,
    .setRegistered = &MyCharacterInfo::UpdateTransformCardCollectionData,
    .checkHudButton = [] { MainUI::Instance->CheckBtn_TransformChange(); },
    .reportGain = &AttributionManager::Event_GetTransform,
    .reportSynthesis = &AttributionManager::Event_TransformSynthesize,
    .gainText = "NoticeMessage_Transform_GetTransformCard",
    .renewsMarks = false,
    .inventory = []() -> CompanionInven& { return *CharacterTransformInven::Instance; },
    .menuDot = MenuRedDotType::kCharacterTransform,
    .iconAtlas = "Card",
    .titleText = "Transform_Title",
    .shopText = "Btn_TransformGacha",
    .tabTexts = {"Transform_MainTab_Bag", "Transform_MainTab_Synthesis", "Transform_MainTab_Collection",
                 "Transform_MainTab_BlessContents", "Transform_MainTab_Decide"},
    .shopSubTab = 3000,
    .guide = "TransformGuide",
    .guideOnBlessTip = false,
    .retryGradeMax = "TransformRetryGradeMax",
    .scrollTID = 50001,
    .applyText = "Btn_Transform",
    .basicText = "Btn_SetBaseTransform",
    .collectionText = "Btn_Transform_SeeCollection",
    .noScrollText = "NoticeMessage_Transform_NotHaveScroll",
    .basicRefusalText = "NoticeMessage_Transform_NotHaveTransformBaseSet",
    .basicDoneText = "NoticeMessage_Transform_SetBasicSetting",
    .model =
        [](const CompanionTableData& row) {
            // The cast is unchecked and holds only for card rows. The row entry above looks in
            // TransformTable alone, so what it finds may be passed here; a doll row would be read
            // as a type that it is not.
            const auto& card = static_cast<const TransformTableData&>(row);
            // The path is chosen for the player's own class. For a player whose _tableID is
            // eCharacterID_Elf, a card for any class shows Res02, while a card bound to the mage
            // shows Res03 whoever looks at it.
            return CompanionModel{ResourceManager::CharacterPath(),
                                  card.GetResPath(MyCharacterInfo::Instance->_characterInfo._tableID), false};
        },
    .tip = [](const CompanionTableData&) -> std::string_view { return {}; },
    .basicID = [] { return MyCharacterInfo::Instance->_characterInfo._autoTransformID; },
    .sendApply = [](int64_t scrollUID,
                    int32_t tableID) { Network::Send(PacketHelper::C2S_Use_TransformScroll_Send, tableID, scrollUID); },
    .sendBasic = [](int32_t tableID) { MyCharacterInfo::Instance->Send_C2S_Set_AutoTransformID(tableID); },
    .basicRepeats = false,
    .lock = PacketHelper::C2S_TransformCard_Lock_Send,
    .hasClasses = true,
    .synthesis = PacketHelper::C2S_TransformCard_Synthesis_Send,
    .blessSynthesis = PacketHelper::C2S_TransformCard_BlessSynthesis_Send,
    .decomposition = PacketHelper::C2S_TransformCard_DeComposition_Send,
    .failReward = PacketHelper::C2S_TransformCard_GetSynthesisFailReward_Send,
    .failCountRow = "TransformSynthesisFailCount_Grade{0}",
    .blessSetSizeRow = "TransformBlessSynthesisCount_Grade{0}",
    .synthesisQuestion = "Question_Transform_Synthesis",
    .blessQuestion = "Question_Transform_BlessSynthesis",
    .decompositionQuestion = "Question_Transform_DeComposition",
    .blessGuide = "Transform_BlessSynthesis_Guide01",
    .decompositionGuide = "Transform_BlessDecomposition_Guide01",
    .setsFullText = "NoticeMessage_CantRegisterTransform",
    .otherGradeText = "NoticeMessage_NotEqualGradeTansformChoice",
    .marksBlessedMaterial = false,
    .collectionPreview = []() -> CompanionCollectionPreview& { return *TransformCollectionPreview::Instance; },
    .isCollectionComplete = &MyCharacterInfo::CheckTransformCollectionComplete,
    .collectionOption = &MyCharacterInfo::GetTransformCollectionOption,
    .nameSearch = static_cast<int>(PopupItemSearchList::Type::Transform),
    .collectionGuide = "Transform_Collection_Guide01",
    .collectionTotalsTitle = "Transform_Collection_ApplyTotalStats",
    .collectionSearchHint = "Btn_Transform_NameSearch",
    .collectionProgress = "Transform_Collection_Progress",
    .showModelText = "Btn_TransformCollection_Close",
    .showTotalsText = "Btn_ApplyStats",
    .previewHeading = "PopUp_Title_TransformSeeCollection",
    .notiGradeKey = "TransformGetNotiGrade",
    .retryGradeMinKey = "TransformRetryGradeMin",
    .specialCover = "transformcard_1_04",
    .plainCover = "transformcard_zero",
    .pendingGradeText = "NoticeMessage_Transform_GetGrade04Over",
    .paneHidesCover = false,
    .retryKind = kRetryContentsType_TransformCard,
    .showRerollPopup = &PopupMessageLarge::ShowTransformExchangePopup,
    .rerollTitle = "PopUp_Title_TransformExchange",
    .rerollCaution = "PopUp_Guide_ExchangeCaution03",
    .keepTitle = "PopUp_Title_TransformDecide",
    .keepGuide = "PopUp_Guide_TransformConfirmation",
    .keptText = "NoticeMessage_Transform_Confirm",
    .exchangeTip = "Transform_Exchange_Guide01",
    .reroll = PacketHelper::C2S_TransformCardTemp_Change_Send,
    .keep = PacketHelper::C2S_TransformCardTemp_Confirm_Send,
    .showsRetryCount = false,
    .exchangeHideRefreshesHud = true,
    .rerollCaption = "Btn_Exchage",
    .keepCaption = "Btn_Decide",
    .statConfirmText = "Btn_Transform_Confirm",
};

void CharacterTransformInven::Declare(ClassInfo&) {}

void CharacterTransformInven::OnCreate() {
    // This comes before the handlers are tied to their packets, so that any handler that runs
    // finds the card family already in place.
    SetUp(kCardFamily, IsFirstReceiveTransformInven, IsFirstReceiveTransformTempInven);
    VOSK_HANDLE_WITH(S2C_TransformCard_Inven, RecvOwnedList);
    // Cards gained from a used box, a shop purchase and an item box arrive as three separate
    // packets, and each has a handler of its own; the item box is tied last, below.
    VOSK_HANDLE_WITH(S2C_TransformCard_Get_RandomBox_UseItem, RecvBoxDraw);
    VOSK_HANDLE_WITH(S2C_TransformCard_Get_RandomBox_ShopBuy, RecvShopDraw);
    VOSK_HANDLE_WITH(S2C_TransformCard_Synthesis, RecvSynthesis);
    VOSK_HANDLE_WITH(S2C_TransformCard_BlessSynthesis, RecvBlessSynthesis);
    VOSK_HANDLE_WITH(S2C_TransformCard_TempInven, RecvPendingList);
    // The packet names differ from the words used in the family: Confirm answers to its keep entry
    // and Change to its reroll entry. Both concern a draw that is still pending, not a card in the
    // owned list.
    VOSK_HANDLE_WITH(S2C_TransformCardTemp_Confirm, RecvDrawKept);
    VOSK_HANDLE_WITH(S2C_TransformCardTemp_Change, RecvReroll);
    VOSK_HANDLE_WITH(S2C_TransformCard_Collection_Regist, RecvRegistration);
    VOSK_HANDLE_WITH(S2C_TransformCard_GetSynthesisFailReward, RecvFailReward);
    VOSK_HANDLE_WITH(S2C_TransformCard_Lock, RecvLock);
    VOSK_HANDLE_WITH(S2C_TransformCard_DeComposition, RecvDecomposition);
    VOSK_HANDLE_WITH(S2C_TransformCard_Get_ItemBox, RecvItemBox);
}

// Asks for the owned cards. The list comes in as S2C_TransformCard_Inven, which OnCreate ties to
// RecvOwnedList, so nothing is returned here and the caller cannot count on the list being there
// when the call ends.
void CharacterTransformInven::Send_C2S_TransformItemInven() {
    Network::Request(PacketHelper::C2S_TransformCard_Inven_Send);
}

// Asks for the pending draws, which are kept apart from the owned cards and come in through
// RecvPendingList.
void CharacterTransformInven::Send_C2S_TransformTempInven() {
    Network::Request(PacketHelper::C2S_TransformCard_TempInven_Send);
}

}  // namespace vosk
