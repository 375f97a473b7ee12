/*
 * Plays a picture book whose spreads are the rows of the prologue table, each with an introduction
 * on the left and its own pages on the right. A click moves the position, then Turn runs the page
 * animation and Fill writes the new content. isPlayAnim locks the buttons from the start of an
 * animation until Fill ends. The position is not reset by Show, so a book opened again continues
 * where it was.
 */
#include "ui/loading/DownLoadingBookUI.h"

#include "engine/animation/Animation.h"
#include "foundation/tables/PrologueTable.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace vosk {

namespace {

// Only views into a table row, so a Spread must not outlive that row.
struct Spread {
    std::string_view intro;
    std::span<const std::string> pages;
};

Spread InLanguage(const PrologueTableData& row, LanguageCode language) {
    switch (language) {
        case LanguageCode::Chinese:
            return {row.IntroText_Chn, row.ChnMsg};
        case LanguageCode::Indonesian:
            return {row.IntroText_Ind, row.IndonesianMsg};
        case LanguageCode::Korean:
            return {row.IntroText, row.Msg};
        case LanguageCode::Thai:
            return {row.IntroText_Th, row.ThaiMsg};
        case LanguageCode::Vietnamese:
            return {row.IntroText_Vi, row.VietnameseMsg};
        // English serves every language without a case of its own.
        default:
            return {row.IntroText_Eng, row.EnglishMsg};
    }
}

/// A spread without pages in the language is shown in English.
Spread SpreadAt(int index, LanguageCode language) {
    const PrologueTableData& row = PrologueTable::TableList()[index];
    const Spread spread = InLanguage(row, language);
    // The fallback swaps the introduction along with the pages, so the two sides never mix
    // languages.
    return spread.pages.empty() ? InLanguage(row, LanguageCode::English) : spread;
}

}  // namespace

void DownLoadingBookUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(anim, animNext, animPrev, Obj_UI, Sprite_Img, Label_LeftMsg, Label_RightMsg, Label_Page);
    VOSK_METHODS(OnClickNext, OnClickPrev);
}

void DownLoadingBookUI::Show() {
    if (PrologueTable::Count() == 0) return;
    SetActive(true);
    // Ends an animation still under way, whose Fill would otherwise unlock the buttons during the
    // opening.
    StopAllRoutines();
    StartRoutine(Open());
}

Routine DownLoadingBookUI::Open() {
    isPlayAnim = true;
    Obj_UI->SetActive(false);
    anim->Play("Book_start_A");
    while (anim->IsPlaying()) co_await NextFrame();
    anim->Play("Book_idle_A");
    Fill();
}

Routine DownLoadingBookUI::Turn(Ref<Animation> page) {
    isPlayAnim = true;
    Obj_UI->SetActive(false);
    page->SetActive(true);
    page->Play("Turn");
    while (page->IsPlaying()) co_await NextFrame();
    page->SetActive(false);
    Fill();
}

void DownLoadingBookUI::Fill() {
    const Spread spread = SpreadAt(_tableIdx, iLang);
    Obj_UI->SetActive(true);
    Sprite_Img->SetSpriteName(PrologueTable::TableList()[_tableIdx].Img_Prefabs);
    Label_LeftMsg->SetText(spread.intro);
    // A row may lack pages in English too; the right side is then blank, and the page label reads
    // (1/1).
    Label_RightMsg->SetText(spread.pages.empty() ? std::string_view() : spread.pages[_currentPage]);
    Label_Page->SetText(fmt::format("({0}/{1})", _currentPage + 1, LastPage() + 1));
    // Must come last, since it lets the next click change the position.
    isPlayAnim = false;
}

int DownLoadingBookUI::LastPage() const {
    // The size is made signed before 1 is taken off: no pages gives -1, which is raised to 0,
    // where an unsigned size would wrap round.
    return std::max(static_cast<int>(SpreadAt(_tableIdx, iLang).pages.size()) - 1, 0);
}

// Goes through the pages of a spread first: with 3 pages the index runs 0, 1, 2, and the next
// click opens page 0 of the following row. On the last page of the last row nothing moves or
// plays.
void DownLoadingBookUI::OnClickNext() {
    if (isPlayAnim) return;
    if (_currentPage < LastPage()) {
        ++_currentPage;
    } else if (_tableIdx + 1 < PrologueTable::Count()) {
        ++_tableIdx;
        _currentPage = 0;
    } else {
        return;
    }
    StartRoutine(Turn(animNext));
}

void DownLoadingBookUI::OnClickPrev() {
    if (isPlayAnim || (_currentPage == 0 && _tableIdx == 0)) return;
    if (_currentPage > 0) {
        --_currentPage;
    } else {
        --_tableIdx;
        // LastPage reads _tableIdx, so the row has to change first; going back lands on the final
        // page of the earlier spread.
        _currentPage = LastPage();
    }
    StartRoutine(Turn(animPrev));
}

}  // namespace vosk
