/*
 * Declares the window shared by dolls and cards, which pages through a list of collection IDs with
 * rows rebuilt for each page. The two subclasses add their own Instance and an OnCreate that picks
 * the family, which has to be set before Show is called with an entry.
 */
#pragma once

#include "ui/shared/RowList.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

class Button;
class CompanionCollectionSlot;
class Label;
class ScrollView;
class TableLayout;
struct CompanionFamily;
struct CompanionTableData;

/// The collections that list one doll or card, ten a page, opened from its details.
class CompanionCollectionPreview : public WindowUI {
    VOSK_COMPONENT(CompanionCollectionPreview, WindowUI)

public:
    static constexpr int MAX_PAGE_SLOT_COUNT = 10;

    void OnCreate() override;
    using WindowUI::Show;
    void Show(const CompanionTableData& data);
    void OnClickNext();
    void OnClickPreview();
    void OnClickClose() { Hide(); }
    void RepositionList();

    const std::vector<int32_t>& TableListID() const { return _tableListID; }
    int Page() const { return page; }
    // Rows on the current page, not the length of the whole list.
    size_t ShownRows() const { return _slotList.size(); }
    const RowList<CompanionCollectionSlot>& Rows() const { return _slotList; }

protected:
    /// The subclass names its family.
    const CompanionFamily* _family = nullptr;

private:
    void BuildPage();

    Ref<Label> Label_Heading, Label_Count, Label_Page;
    Ref<ScrollView> ScrollView_List;
    Ref<TableLayout> Table_List;
    Ref<CompanionCollectionSlot> Res_Slot;
    Ref<Button> Btn_Prev, Btn_Next;

    RowList<CompanionCollectionSlot> _slotList;
    // Collection IDs, incomplete ones first; the order is fixed by Show and kept while pages turn.
    std::vector<int32_t> _tableListID;
    // Counted from 0; the label shows one more.
    int page = 0;
};

class MagicDollCollectionPreview : public CompanionCollectionPreview {
    VOSK_COMPONENT(MagicDollCollectionPreview, CompanionCollectionPreview)

public:
    static inline Ref<MagicDollCollectionPreview> Instance;
    void OnCreate() override;
};

class TransformCollectionPreview : public CompanionCollectionPreview {
    VOSK_COMPONENT(TransformCollectionPreview, CompanionCollectionPreview)

public:
    static inline Ref<TransformCollectionPreview> Instance;
    void OnCreate() override;
};

}  // namespace vosk
