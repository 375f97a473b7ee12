/*
 * Describes dolls to the code that they share with cards, and connects the doll messages to it.
 * `kDollFamily` holds the windows, tables, senders and text keys that the shared code reads
 * instead of asking which kind it works for. OnCreate hands this table and the two list flags to
 * the base class, then binds each doll reply to a base handler. The two senders at the end ask for
 * the full lists, which come back through those handlers.
 */
#include "companions/inventory/MagicDollInven.h"

#include "companions/collection/CompanionCollectionPreview.h"
#include "companions/collection/CompanionCollectionTables.h"
#include "companions/data/CompanionTables.h"
#include "companions/inventory/CompanionFamily.h"
#include "companions/window/MagicDollGetUI.h"
#include "companions/window/MagicDollUI.h"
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

// Designated initializers must follow the order of the fields in CompanionFamily, so a field that
// moves there must move here too. A field left out still compiles and gets its default, which is
// null for a function pointer. The accessors for windows and the inventory read `Instance` at each
// call, so this table can be built before those objects exist. In the two keys that end in
// `Grade{0}` the grade fills the placeholder: grade 4 gives `MagicDollSynthesisFailCount_Grade4`.
const CompanionFamily kDollFamily{
    .window = []() -> CompanionUI& { return *MagicDollUI::Instance; },
    .resultWindow = []() -> CompanionGetUI& { return *MagicDollGetUI::Instance; },
    .row = [](int32_t tableID) -> const CompanionTableData* { return MagicDollTable::GetProperty(tableID); },
    .rows = RowsOf<MagicDollTable>,
    .collections = CollectionsOf<MagicDollCollectionTable>,
    .registration = PacketHelper::C2S_MagicDoll_Collection_Regist_Send,
    .isRegistered = &MyCharacterInfo::CheckMagicDollCollectionSlot,
    .setRegistered = &MyCharacterInfo::UpdateMagicDollCollectionData,
    .checkHudButton = [] { MainUI::Instance->CheckBtn_MagicDollChange(); },
    .reportGain = &AttributionManager::Event_GetMagicDoll,
    .reportSynthesis = &AttributionManager::Event_MagicDollSynthesize,
    .gainText = "NoticeMessage_Pet_GetPetCard",
    .renewsMarks = true,
    .inventory = []() -> CompanionInven& { return *MagicDollInven::Instance; },
    .menuDot = MenuRedDotType::kMagicDoll,
    .iconAtlas = "Actors",
    .titleText = "MagicDoll_Title",
    .shopText = "Btn_DollGacha",
    .tabTexts = {"MagicDoll_MainTab_Bag", "MagicDoll_MainTab_Synthesis", "MagicDoll_MainTab_Collection",
                 "MagicDoll_MainTab_BlessContents", "MagicDoll_MainTab_Decide"},
    .shopSubTab = 3100,
    .guide = "PetGuide",
    .guideOnBlessTip = true,
    .retryGradeMax = "MagicDollRetryGradeMax",
    .scrollTID = 40001,
    .applyText = "SL_MagicDoll_Summon",
    .basicText = "SL_MagicDoll_BagicSetting",
    .collectionText = "Btn_Pet_SeeCollection",
    .noScrollText = "kSummon_MagicDoll_Result_NotEnoughScroll",
    .basicRefusalText = "Msg_CanRegisterBasicsMagicDoll",
    .basicDoneText = "Msg_RegisterMagicDoll",
    .model =
        [](const CompanionTableData& row) {
            // The cast is unchecked and holds only for rows that come from MagicDollTable, as
            // `row` and `rows` above supply them. A card's row here would be undefined behaviour.
            const auto& doll = static_cast<const MagicDollTableData&>(row);
            return CompanionModel{ResourceManager::MagicDollPath(), doll.PrefabRes, doll.Is_UIReverse};
        },
    .tip = [](const CompanionTableData& row) -> std::string_view {
        // Needs a doll's row, like `model`. It returns a view and not a copy, so the result must
        // not be used after the row's text is gone.
        return static_cast<const MagicDollTableData&>(row).Tip;
    },
    .basicID = [] { return MyCharacterInfo::Instance->_characterInfo._summonTID; },
    .sendApply = [](int64_t scrollUID,
                    int32_t tableID) { Network::Send(PacketHelper::C2S_Summon_MagicDoll_Send, scrollUID, tableID); },
    .sendBasic = [](int32_t tableID) { Network::Request(PacketHelper::C2S_Change_SummonmagicDoll_Send, tableID); },
    .basicRepeats = true,
    .lock = PacketHelper::C2S_MagicDoll_Lock_Send,
    .hasClasses = false,
    .synthesis = PacketHelper::C2S_MagicDoll_Synthesis_Send,
    .blessSynthesis = PacketHelper::C2S_MagicDoll_BlessSynthesis_Send,
    .decomposition = PacketHelper::C2S_MagicDoll_DeComposition_Send,
    .failReward = PacketHelper::C2S_MagicDoll_GetSynthesisFailReward_Send,
    .failCountRow = "MagicDollSynthesisFailCount_Grade{0}",
    .blessSetSizeRow = "MagicDollBlessSynthesisCount_Grade{0}",
    .synthesisQuestion = "Question_MagicDoll_Synthesis",
    .blessQuestion = "Question_MagicDoll_BlessSynthesis",
    .decompositionQuestion = "Question_MagicDoll_DeComposition",
    .blessGuide = "MagicDoll_BlessSynthesis_Guide01",
    .decompositionGuide = "MagicDoll_BlessDecomposition_Guide01",
    .setsFullText = "Msg_MaxRegistration",
    .otherGradeText = "Msg_CanNotRegisterDefferentCard",
    .marksBlessedMaterial = true,
    .collectionPreview = []() -> CompanionCollectionPreview& { return *MagicDollCollectionPreview::Instance; },
    .isCollectionComplete = &MyCharacterInfo::CheckMagicDollCollectionComplete,
    .collectionOption = &MyCharacterInfo::GetMagicDollCollectionOption,
    .nameSearch = static_cast<int>(PopupItemSearchList::Type::MagicDoll),
    .collectionGuide = "MagicDoll_Collection_Guide01",
    .collectionTotalsTitle = "MagicDoll_Collection_ApplyTotalStats",
    .collectionSearchHint = "MagicDoll_Collection_NameSearch",
    .collectionProgress = "MagicDoll_Collection_Progress",
    .showModelText = "Btn_PetCollection_Close",
    .showTotalsText = "Btn_PetCollection_ApplyStats",
    .previewHeading = "PopUp_Title_PetSeeCollection",
    .notiGradeKey = "MagicDollGetNotiGrade",
    .retryGradeMinKey = "MagicDollRetryGradeMin",
    .specialCover = "magicdollcard_04",
    .plainCover = "magicdollcard_zero",
    .pendingGradeText = "NoticeMessage_Doll_GetGrade04Over",
    .paneHidesCover = true,
    .retryKind = kRetryContentsType_MagicDollCard,
    .showRerollPopup = &PopupMessageLarge::ShowMagicDollExchangePopup,
    .rerollTitle = "PopUp_Title_DollExchange",
    .rerollCaution = "PopUp_Guide_ExchangeCaution02",
    .keepTitle = "PopUp_Title_DollDecide",
    .keepGuide = "PopUp_Guide_DollConfirmation",
    .keptText = "Msg_MasicDoll_Confirm",
    .exchangeTip = "Pet_Exchange_Guide01",
    .reroll = PacketHelper::C2S_MagicDollTemp_Change_Send,
    .keep = PacketHelper::C2S_MagicDollTemp_Confirm_Send,
    .showsRetryCount = true,
    .exchangeHideRefreshesHud = false,
    .rerollCaption = "Btn_Pet_Exchange",
    .keepCaption = "Btn_Pet_Decide",
    .statConfirmText = "Btn_Pet_Confirm",
};

void MagicDollInven::Declare(ClassInfo&) {}

// The handlers are all methods of CompanionInven, so a change to one of them changes the cards'
// side as well wherever that binds the same method.
void MagicDollInven::OnCreate() {
    // Comes before the bindings because the handlers use the family and the flags without a null
    // check. Despite their names, the flags turn true when a list has arrived and stay so. They
    // are members of this same object, so the addresses that the base keeps remain valid as long
    // as it does.
    SetUp(kDollFamily, IsFirstReceiveMagicDollInven, IsFirstReceiveMagicDollTempInven);
    VOSK_HANDLE_WITH(S2C_MagicDollInven, RecvOwnedList);
    VOSK_HANDLE_WITH(S2C_MagicDoll_Get_RandomBox_UseItem, RecvBoxDraw);
    // Unlike the box draw above, this one has no item whose count must be brought up to date.
    VOSK_HANDLE_WITH(S2C_MagicDoll_Get_RandomBox_ShopBuy, RecvShopDraw);
    VOSK_HANDLE_WITH(S2C_MagicDoll_Synthesis, RecvSynthesis);
    // Has a handler of its own because this reply carries neither failure counts nor pending
    // draws.
    VOSK_HANDLE_WITH(S2C_MagicDoll_BlessSynthesis, RecvBlessSynthesis);
    VOSK_HANDLE_WITH(S2C_MagicDollTempInven, RecvPendingList);
    VOSK_HANDLE_WITH(S2C_MagicDollTemp_Confirm, RecvDrawKept);
    VOSK_HANDLE_WITH(S2C_MagicDollTemp_Change, RecvReroll);
    VOSK_HANDLE_WITH(S2C_MagicDoll_Collection_Regist, RecvRegistration);
    VOSK_HANDLE_WITH(S2C_MagicDoll_SynthesisFailReward, RecvFailReward);
    VOSK_HANDLE_WITH(S2C_MagicDoll_Lock, RecvLock);
    VOSK_HANDLE_WITH(S2C_MagicDoll_DeComposition, RecvDecomposition);
    // These stacks open no result window; each is announced by a toast with its name.
    VOSK_HANDLE_WITH(S2C_MagicDoll_Get_ItemBox, RecvItemBox);
}

// The answer reaches RecvOwnedList, which discards the present stacks and sets
// `IsFirstReceiveMagicDollInven`.
void MagicDollInven::Send_C2S_MagicDollItemInven() { Network::Request(PacketHelper::C2S_MagicDollInven_Send); }

// The answer reaches RecvPendingList. Its collection marks depend on the owned stacks, so the
// owned list should be in place by then; otherwise each draw's kind counts as not owned.
void MagicDollInven::Send_C2S_MagicDollTempInven() { Network::Request(PacketHelper::C2S_MagicDollTempInven_Send); }

}  // namespace vosk
