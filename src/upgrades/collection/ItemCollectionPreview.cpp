/*
 * Drives three views around the collection book: the list of collections that accept an item, the
 * banner for a completed one, and the choice of an option to filter by. The list is worked out
 * from the table at each opening, while the option choices come from `ItemCollection`, whose
 * `LateInitCreate` must have gathered them. A chosen option goes back through `SetOptionType`,
 * which also closes the popup.
 */
#include "upgrades/collection/ItemCollectionPreview.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/text/Format.h"
#include "items/data/ItemOptionText.h"
#include "items/data/ItemTable.h"
#include "items/data/OptionDiscriptionTable.h"
#include "ui/shared/Messages.h"
#include "upgrades/collection/ItemCollection.h"
#include "upgrades/collection/ItemCollectionSlotUI.h"
#include "upgrades/collection/ItemCollectionTable.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/TableLayout.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {

void ItemCollectionPreview::Declare(ClassInfo& type) {
    VOSK_FIELDS(Res_Slot, ScrollView_List, Table_List, Label_Tip, Label_Count);
    VOSK_METHODS(OnClickClose);
}

void ItemCollectionPreview::OnCreate() {
    _slotList.Bind(Res_Slot, Table_List->Object());
    SetActive(false);
}

void ItemCollectionPreview::Show(const std::vector<int32_t>& tableIDs) {
    Show();
    const ItemTableData* first = tableIDs.empty() ? nullptr : ItemTable::GetProperty(tableIDs.front());
    Label_Tip->SetText(GetText("ItemCollectionUI_LinkPopup_Tip", first ? first->GetName() : std::string()));

    // One shared template is enough: a collection matches when any slot accepts any id of the
    // chain, not just the item itself.
    const auto takes = [&](const ItemCollectionTableData& row) {
        return std::ranges::any_of(row.CollectionItemList, [&](const std::vector<int32_t>& slot) {
            return std::ranges::any_of(slot, [&](int32_t tid) { return std::ranges::count(tableIDs, tid) > 0; });
        });
    };
    // Two lists put the incomplete collections first and keep table order within each group. If 2
    // and 7 are incomplete and 4 and 9 complete, the result is 2, 7, 4, 9 and the count reads
    // "2/4".
    std::vector<int32_t> incomplete, complete;
    for (const ItemCollectionTableData& row : ItemCollectionTable::TableList()) {
        if (!row.Application || !takes(row)) continue;
        (MyCharacterInfo::Instance->CheckCollectionComplete(row.ID) ? complete : incomplete).push_back(row.ID);
    }
    _tableListID = incomplete;
    _tableListID.insert(_tableListID.end(), complete.begin(), complete.end());
    Label_Count->SetText(Format("{0}/{1}", complete.size(), _tableListID.size()));

    _slotList.Clear();
    // The last argument makes the rows icon-only: their slots can't be selected, and each row
    // shows its shortcut into the book.
    for (const int32_t id : _tableListID) _slotList.Add().SetSlot(id, ScrollView_List, true);
    Table_List->Reposition();
    ScrollView_List->ResetPosition();
}

void ItemCollectionCompleteUI::Declare(ClassInfo& type) { VOSK_FIELDS(Label_Name, Label_Option, _animation); }

void ItemCollectionCompleteUI::OnCreate() {
    Insatance = this;
    SetActive(false);
}

void ItemCollectionCompleteUI::AddCompleteCollection(int32_t collectionID) {
    // Stored before the routine starts, because the routine reads the id from this member.
    // Completing another collection while the banner is up stops the running routine and shows the
    // new one from the beginning.
    _collectionID = collectionID;
    SetActive(true);
    StopRoutine("ShowRoutine");
    StartRoutine(ShowRoutine(), "ShowRoutine");
}

void ItemCollectionCompleteUI::Hide() {
    StopRoutine("ShowRoutine");
    SetActive(false);
}

Routine ItemCollectionCompleteUI::ShowRoutine() {
    const ItemCollectionTableData* row = ItemCollectionTable::GetProperty(_collectionID);
    // An unknown id closes the banner at once, since `AddCompleteCollection` has already made it
    // visible.
    if (!row) {
        SetActive(false);
        co_return;
    }
    Label_Name->SetText(GetText("ColorText_CollectionComplete", row->Name));
    Label_Option->SetText(OptionLinesText(row->OptionList));
    // Each animation is awaited frame by frame. Only when the closing one has ended is the object
    // switched off, as doing so earlier would cut it short.
    _animation->Play("show");
    while (_animation->IsPlaying("show")) co_await NextFrame();
    _animation->Play("hide");
    while (_animation->IsPlaying("hide")) co_await NextFrame();
    SetActive(false);
}

void ItemCollectionSearchList::Declare(ClassInfo& type) {
    VOSK_FIELDS(Res_Entry, Btn_AllOption, Table_Entries, ScrollView_Entries);
}

void ItemCollectionSearchList::OnCreate() {
    _entries.Bind(Res_Entry, Table_Entries->Object());
    Btn_AllOption->onClick.Set(this, [] { ItemCollection::Instance->SetOptionType(nullptr); });
    SetActive(false);
}

void ItemCollectionSearchList::Show() {
    WindowUI::Show();
    const std::vector<const OptionDiscription*>& options = ItemCollection::Instance->_allOption;
    _entries.Resize(options.size());
    for (size_t i = 0; i < options.size(); ++i) {
        Button& entry = _entries[i];
        const OptionDiscription* option = options[i];
        entry.Caption()->SetText(option->Name);
        // Captures the option pointer by value, because the loop's variables are gone when the
        // button is tapped.
        entry.onClick.Set(this, [option] { ItemCollection::Instance->SetOptionType(option); });
    }
    Table_Entries->Reposition();
    ScrollView_Entries->ResetPosition();
}

}  // namespace vosk
