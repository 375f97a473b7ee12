#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "companions/data/CompanionTables.h"
#include "ui/popups/PopupMessageLarge.h"
#include "wire/CPacket.h"
#include "wire/MDSynthesisInfo.h"

namespace vosk {

class AttributionManager;
class CompanionGetUI;
class CompanionCollectionPreview;
class CompanionInven;
class CompanionUI;
class MainUI;
class MyCharacterInfo;
struct CompanionCollectionData;
struct CompanionTableData;
enum class MenuRedDotType;
enum OptionTypeEnum : int32_t;

/// Where a row's model is, and how a window shows it.
struct CompanionModel {
    std::string folder;
    /// Empty for none.
    std::string name;
    /// The preview is turned half-way round.
    bool isReversed = false;
};

/// All that tells dolls from cards, apart from their message numbers.
struct CompanionFamily {
    CompanionUI& (*window)();
    CompanionGetUI& (*resultWindow)();
    const CompanionTableData* (*row)(int32_t tableID);
    /// Every row, in the table's order.
    std::vector<const CompanionTableData*> (*rows)();
    std::vector<const CompanionCollectionData*> (*collections)();

    MessageWriter<int32_t, uint8_t, int64_t> registration;
    bool (MyCharacterInfo::*isRegistered)(int32_t collectionID, int slot) const;
    void (MyCharacterInfo::*setRegistered)(int32_t collectionID, uint8_t slots);

    void (*checkHudButton)();
    void (AttributionManager::*reportGain)(int grade);
    void (AttributionManager::*reportSynthesis)();
    /// The toast for one that came out of an item box; it takes the name.
    std::string_view gainText;

    /// Whether a pending list starts the panel's marks afresh, and a re-roll can mark a kind that is not owned.
    bool renewsMarks;

    // The window.
    CompanionInven& (*inventory)();
    MenuRedDotType menuDot;
    /// The atlas of the rows' icons.
    std::string_view iconAtlas;
    std::string_view titleText, shopText;
    /// By tab.
    std::array<std::string_view, 5> tabTexts;
    /// The shop's sub tab of the draws, on its main tab 3.
    int shopSubTab;
    /// The guide-address row of the help page; the blessing tab's tip opens it, or else the window's guide button.
    std::string_view guide;
    bool guideOnBlessTip;
    /// The global parameter below whose grade synthesis is offered.
    std::string_view retryGradeMax;

    // The detail panel.
    /// The item template of the scroll that the apply button uses.
    int32_t scrollTID;
    std::string_view applyText, basicText, collectionText;
    std::string_view noScrollText, basicRefusalText, basicDoneText;
    CompanionModel (*model)(const CompanionTableData& row);
    /// The line under the stats; empty for none.
    std::string_view (*tip)(const CompanionTableData& row);
    /// The row that a scroll used from the inventory applies, or -1.
    int32_t (*basicID)();
    /// Summons or transforms, without waiting.
    void (*sendApply)(int64_t scrollUID, int32_t tableID);
    void (*sendBasic)(int32_t tableID);
    /// Asking for the basic row that already is asks again.
    bool basicRepeats;
    MessageWriter<int32_t> lock;
    /// Cards have classes: a class filter in the list, a class mark on tiles and the detail panel, and the switch of
    /// the character's own look; and their basic card is selected also while its tile is filtered out.
    bool hasClasses;

    // Synthesis, blessing synthesis and decomposition.
    using StacksWriter = MessageWriter<const std::vector<MDSynthesisInfo>&>;
    StacksWriter synthesis, blessSynthesis, decomposition;
    MessageWriter<uint8_t> failReward;
    /// Global parameters by grade: the failures that earn a reward, and the size of a blessing set.
    std::string_view failCountRow, blessSetSizeRow;
    std::string_view synthesisQuestion, blessQuestion, decompositionQuestion;
    std::string_view blessGuide, decompositionGuide;
    /// The synthesis tab's refusals: every set is full, and a row of another grade.
    std::string_view setsFullText, otherGradeText;
    /// The decomposition's places mark a blessed row.
    bool marksBlessedMaterial;

    // The collection book and its preview.
    CompanionCollectionPreview& (*collectionPreview)();
    bool (MyCharacterInfo::*isCollectionComplete)(int32_t collectionID) const;
    /// The total of one option over the complete collections.
    int32_t (MyCharacterInfo::*collectionOption)(OptionTypeEnum optionType) const;
    /// The name search's context, a `PopupItemSearchList::Type`.
    int nameSearch;
    std::string_view collectionGuide, collectionTotalsTitle, collectionSearchHint, collectionProgress;
    /// The switch between the model and the totals: its caption while the totals show, and while the model shows.
    std::string_view showModelText, showTotalsText;
    /// The preview's heading; it takes the coloured name.
    std::string_view previewHeading;

    // The draw result window and the pending draws.
    /// The global parameters of the lowest grade that the draw scene presents, and of the lowest that waits as a
    /// pending draw.
    std::string_view notiGradeKey, retryGradeMinKey;
    /// The cover of a card that the draw scene presents, and of any other.
    std::string_view specialCover, plainCover;
    /// The toast of a revealed card that waits as a pending draw.
    std::string_view pendingGradeText;
    /// The result pane's card drops its cover and idle effect itself before it turns.
    bool paneHidesCover;
    RetryContentsType retryKind;
    void (PopupMessageLarge::*showRerollPopup)(PopupMessageLarge::Redraw offer);
    std::string_view rerollTitle, rerollCaution, keepTitle, keepGuide, keptText, exchangeTip;
    MessageWriter<int64_t> reroll, keep;
    /// A row shows its re-rolls left out of five beside the card.
    bool showsRetryCount;
    /// Leaving the pending draws refreshes the HUD's button of them.
    bool exchangeHideRefreshesHud;
    std::string_view rerollCaption, keepCaption;
    /// The confirm button of the stat preview that a pending draw's row opens.
    std::string_view statConfirmText;
};

extern const CompanionFamily kDollFamily;
extern const CompanionFamily kCardFamily;

/// The rows of a companion table, for `CompanionFamily::rows`.
template <class CompanionTable>
std::vector<const CompanionTableData*> RowsOf() {
    const auto rows = CompanionTable::DataList();
    return {rows.begin(), rows.end()};
}

/// The rows of a collection table, for `CompanionFamily::collections`.
template <class CollectionTable>
std::vector<const CompanionCollectionData*> CollectionsOf() {
    const auto rows = CollectionTable::DataList();
    return {rows.begin(), rows.end()};
}

}  // namespace vosk
