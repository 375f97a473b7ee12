/*
 * Lets one window search four catalogues, with a table entry per catalogue that holds its message
 * keys, its search function and the receiver of the choice. `Show` picks the entry by type and
 * runs the search. Without a match it shows a message and resets the feature's search; otherwise
 * it adds a button per match. A click closes the window and passes the id and plain name on.
 */
#include "items/search/PopupItemSearchList.h"

#include "companions/collection/CharacterTransformCollection.h"
#include "companions/collection/MagicDollCollection.h"
#include "companions/data/CompanionTables.h"
#include "items/data/ItemTable.h"
#include "ui/shared/Messages.h"
#include "upgrades/collection/ItemCollection.h"
#include "upgrades/collection/ItemCollectionTable.h"
#include "upgrades/crafting/ItemCreateTables.h"
#include "upgrades/crafting/ItemCreateUI.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"

namespace vosk {
namespace {

// `shownName` is the row's caption; `plainName` is what goes back to the feature as its search
// text.
struct Match {
    int32_t id;
    std::string shownName, plainName;
};

template <class Row>
std::vector<Match> Matches(std::vector<const Row*> rows) {
    // Takes the rows by value, so sorting leaves the caller's list alone. Rows that compare equal
    // keep the order in which they came.
    std::stable_sort(rows.begin(), rows.end(), ByGradeThenId<Row>);
    std::vector<Match> matches;
    for (const Row* row : rows) {
        if constexpr (std::is_same_v<Row, ItemTableData>) {
            matches.push_back({row->ID, row->GetName(), row->GetNameNonColor()});
        } else {
            matches.push_back({row->ID, row->GetColorName(), row->Name});
        }
    }
    return matches;
}

template <class Feature>
void SetSearch(int32_t id, const std::string& text) {
    Feature::Instance->SetSerchID(id, text);
}

// The functions are plain pointers, which keeps the table constexpr but means that its lambdas
// cannot capture anything.
struct Context {
    std::string_view title, description, noText, noMatch;
    std::vector<Match> (*search)(std::string_view text, int group);
    void (*choose)(int32_t id, const std::string& text);
};

/// In the order of `PopupItemSearchList::Type`.
constexpr Context kContexts[] = {
    {"PopUp_Title_CreateSearch", "PopUp_Guide_CreateSearchChoice", "Msg_EnterSearchItemName", "Msg_CanNotFindItem",
     [](std::string_view text, int group) { return Matches(ItemCollectionTable::GetPrevIDSeachName(text, group)); },
     SetSearch<ItemCollection>},
    {"PopUp_Title_SearchDoll", "PopUp_Guide_ChoiceDoll", "NoticeMessage_Pet_EnterPetName",
     "NoticeMessage_Pet_SearchNotExist",
     [](std::string_view text, int) { return Matches(MagicDollTable::GetSeachName(text)); },
     SetSearch<MagicDollCollection>},
    {"PopUp_Title_SearchTransform", "PopUp_Guide_ChoiceTransform", "NoticeMessage_Transform_EnterTransformName",
     "NoticeMessage_Transform_SearchNotExist",
     [](std::string_view text, int) { return Matches(TransformTable::GetSeachName(text)); },
     SetSearch<CharacterTransformCollection>},
    {"PopUp_Title_CreateSearch", "PopUp_Guide_CreateSearchChoice", "Msg_EnterSearchItemName", "Msg_CanNotFindItem",
     [](std::string_view text, int) { return Matches(ItemCreateTable::GetSeachName(text)); }, SetSearch<ItemCreateUI>},
};

}  // namespace

void PopupItemSearchList::Declare(ClassInfo& type) {
    VOSK_FIELDS(SL_Title, SL_Desc, Table_NameList, ScrollVIew_NameList, Res_ItemSearchListNameSlotUI);
}

void PopupItemSearchList::OnCreate() {
    _slotList.Bind(Res_ItemSearchListNameSlotUI, *Table_NameList);
    SetActive(false);
}

void PopupItemSearchList::Show(const std::string& searchItemName, Type type, int group) {
    // The type is used directly as an index, so a new enum value needs an entry at the same
    // position.
    const Context& context = kContexts[static_cast<int>(type)];
    const std::vector<Match> matches =
        searchItemName.empty() ? std::vector<Match>() : context.search(searchItemName, group);
    if (matches.empty()) {
        Toast(searchItemName.empty() ? context.noText : context.noMatch);
        // An id of -1 with an empty text stands for no choice. This returns before `Show()`, so a
        // closed window stays closed.
        return context.choose(-1, "");
    }
    Show();
    SL_Title->SetText(GetText(context.title));
    SL_Desc->SetText(GetText(context.description));
    _slotList.Clear();
    for (const Match& match : matches) {
        Button& row = _slotList.Add();
        row.Caption()->SetText(match.shownName);
        // `match` is captured by value because the vector of matches ends with this call, while
        // `context` refers to a static table entry and stays valid until the click.
        row.onClick.Set(this, [this, &context, match] {
            Hide();
            context.choose(match.id, match.plainName);
        });
    }
    ScrollVIew_NameList->ResetPosition();
}

}  // namespace vosk
