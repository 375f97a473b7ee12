/*
 * Turns the pages of a list whose page number the caller holds by reference: the number changes
 * first, then the bound callback draws from it, then the buttons follow.
 */
#include "ui/shared/BookPages.h"

#include "ui/shared/Messages.h"
#include "widgets/Button.h"

namespace vosk {

void BookPages::Bind(const Ref<Button>& prev, const Ref<Button>& next, std::function<void()> showPage) {
    _prev = prev;
    _next = next;
    _showPage = std::move(showPage);
}

void BookPages::ShowButtons(int page, size_t pageSize, size_t count) const {
    _prev->SetActive(page != 0);
    _next->SetActive(pageSize < count);
}

void BookPages::TurnNext(int& page, size_t pageSize, size_t count) const {
    // With 25 entries at 10 a page, page 1 turns since 20 < 25, but page 2 is the last since 30 >=
    // 25.
    if (pageSize * static_cast<size_t>(page + 1) >= count) {
        Toast("NoticeMessage_Collection_LastPage");
        return;
    }
    ++page;
    _showPage();
    ShowButtons(page, pageSize, count);
}

void BookPages::TurnBack(int& page, size_t pageSize, size_t count) const {
    if (page > 0) {
        --page;
        _showPage();
    }
    ShowButtons(page, pageSize, count);
}

}  // namespace vosk
