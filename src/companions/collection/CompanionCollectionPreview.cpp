/*
 * Finds the collections that list a given doll or card and shows them in pages of open rows. Show
 * gathers the IDs once, and BuildPage then cuts the current page from that list; the page buttons
 * only change the page number and build again. Both subclasses set their family in OnCreate, and
 * Show depends on it.
 */
#include "companions/collection/CompanionCollectionPreview.h"

#include <algorithm>

#include "companions/collection/CompanionCollection.h"
#include "companions/collection/CompanionCollectionTables.h"
#include "companions/data/CompanionTables.h"
#include "companions/inventory/CompanionFamily.h"
#include "companions/window/CompanionUI.h"
#include "engine/text/Format.h"
#include "ui/shared/Messages.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/TableLayout.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {

void CompanionCollectionPreview::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_Heading, Label_Count, Label_Page, ScrollView_List, Table_List, Res_Slot, Btn_Prev, Btn_Next);
    VOSK_METHODS(OnClickNext, OnClickPreview, OnClickClose);
}

void CompanionCollectionPreview::OnCreate() {
    _slotList.Bind(Res_Slot, Table_List->Object());
    SetActive(false);
}

void MagicDollCollectionPreview::Declare(ClassInfo&) {}
void TransformCollectionPreview::Declare(ClassInfo&) {}

void MagicDollCollectionPreview::OnCreate() {
    _family = &kDollFamily;
    CompanionCollectionPreview::OnCreate();
}

void TransformCollectionPreview::OnCreate() {
    _family = &kCardFamily;
    CompanionCollectionPreview::OnCreate();
}

void CompanionCollectionPreview::Show(const CompanionTableData& data) {
    // Opened before the rows are filled, because their tiles check whether the family's preview is
    // active to choose between icon and button.
    Show();
    Label_Heading->SetText(GetText(_family->previewHeading, data.GetColorName()));
    MyCharacterInfo& me = *MyCharacterInfo::Instance;
    std::vector<int32_t> incomplete, complete;
    for (const CompanionCollectionData* row : _family->collections()) {
        if (std::ranges::count(row->Members, data.ID) == 0) continue;
        ((me.*_family->isCollectionComplete)(row->ID) ? complete : incomplete).push_back(row->ID);
    }
    // Incomplete collections go first, each group in table order. The count sets the complete ones
    // against all: two complete and ten incomplete read 2/12.
    _tableListID = incomplete;
    _tableListID.insert(_tableListID.end(), complete.begin(), complete.end());
    Label_Count->SetText(Format("{0}/{1}", complete.size(), _tableListID.size()));
    page = 0;
    BuildPage();
    // Has to follow BuildPage, which writes the page text that is cleared here for a single page.
    const bool isOnePage = std::ssize(_tableListID) <= MAX_PAGE_SLOT_COUNT;
    Btn_Next->SetActive(!isOnePage);
    if (isOnePage) Label_Page->SetText("");
}

void CompanionCollectionPreview::BuildPage() {
    _slotList.Clear();
    // Page 1 starts at index 10, so a list of 12 gives it two rows.
    const size_t start = static_cast<size_t>(page) * MAX_PAGE_SLOT_COUNT;
    if (_tableListID.size() < start) return;
    CompanionUI& window = _family->window();
    for (size_t i = start; i < _tableListID.size() && i < start + MAX_PAGE_SLOT_COUNT; ++i) {
        _slotList.Add().SetSlot(
            window, _tableListID[i], ScrollView_List, [this] { RepositionList(); }, true);
    }
    // Pages are walked with the next button, which wraps round; the previous one shows after the first page.
    Btn_Prev->SetActive(page != 0);
    Label_Page->SetText(GetText("Label_Page", page + 1));
    RepositionList();
    ScrollView_List->ResetPosition();
}

void CompanionCollectionPreview::OnClickNext() {
    // With 25 entries page 2 is the last, since 30 is not below 25, and the next click returns to
    // page 0. Exactly 20 entries wrap after page 1, so no empty page appears.
    page = static_cast<size_t>(page + 1) * MAX_PAGE_SLOT_COUNT < _tableListID.size() ? page + 1 : 0;
    BuildPage();
}

void CompanionCollectionPreview::OnClickPreview() {
    if (page == 0) return;
    --page;
    BuildPage();
}

void CompanionCollectionPreview::RepositionList() { Table_List->Reposition(); }

}  // namespace vosk
