/*
 * Holds a bounded queue of strings and rewrites the label's whole text after every add or clear.
 */
#include "widgets/TextList.h"

#include "widgets/Label.h"

namespace vosk {

void TextList::Declare(ClassInfo& type) {
    type.Requires<Label>();
    type.Field("entries", &TextList::_capacity);
}

// A capacity below 1 still keeps the newest entry.
void TextList::Add(std::string entry) {
    _entries.push_back(std::move(entry));
    while (std::ssize(_entries) > std::max(_capacity, 1)) _entries.pop_front();
    Show();
}

void TextList::Clear() {
    _entries.clear();
    Show();
}

void TextList::Show() { Object().Get<Label>()->SetText(fmt::format("{}", fmt::join(_entries, "\n"))); }

}  // namespace vosk
