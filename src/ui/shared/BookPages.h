#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace vosk {

class Button;

/// The page turns of a book that shows a long list a fixed number of rows at a time, as the collection books do. The
/// previous button shows past the first page, the next one whenever the list is longer than a page; a turn past the
/// last page toasts instead. The book keeps its page and its list; each call is told them.
class BookPages {
public:
    /// Called once: the two buttons, and what draws the book's current page.
    void Bind(const Ref<Button>& prev, const Ref<Button>& next, std::function<void()> showPage);

    /// Shows the two buttons for `page` of a list of `count` entries, `pageSize` to a page.
    void ShowButtons(int page, size_t pageSize, size_t count) const;
    /// The next button's tap: turns, draws the page and shows the buttons.
    void TurnNext(int& page, size_t pageSize, size_t count) const;
    /// The previous button's tap: turns back and draws the page unless it is the first; the buttons follow.
    void TurnBack(int& page, size_t pageSize, size_t count) const;

private:
    Ref<Button> _prev, _next;
    std::function<void()> _showPage;
};

}  // namespace vosk
