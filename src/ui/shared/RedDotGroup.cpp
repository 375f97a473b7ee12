/*
 * Holds one flag per dot and, after each accepted change, passes the combined state to the parent,
 * so nested groups update upwards in turn. Construction alone tells the parent nothing.
 */
#include "ui/shared/RedDotGroup.h"

namespace vosk {

RedDotGroup::RedDotGroup(int count, Feed parent, Counts counts)
    : _dots(static_cast<size_t>(count)), _parent(std::move(parent)), _counts(std::move(counts)) {}

void RedDotGroup::Set(int dot, bool isLit) {
    if (dot < 0 || dot >= std::ssize(_dots)) return;
    _dots[dot] = isLit;
    Refresh();
}

void RedDotGroup::HideAll() {
    _dots.assign(_dots.size(), false);
    Refresh();
}

bool RedDotGroup::IsLit(int dot) const { return dot >= 0 && dot < std::ssize(_dots) && _dots[dot]; }

bool RedDotGroup::IsAnyLit() const {
    for (int dot = 0; dot < std::ssize(_dots); ++dot) {
        // A lit dot that _counts turns down keeps its flag, so a later Refresh can count it.
        if (_dots[dot] && (!_counts || _counts(dot))) return true;
    }
    return false;
}

void RedDotGroup::Refresh() const {
    if (_parent) _parent(IsAnyLit());
}

}  // namespace vosk
