#pragma once

#include <algorithm>

#include "engine/scene/Component.h"

namespace vosk {

/// The rows of a list, copied from a template into a table or grid, which then lays them out.
/// A window rebuilds it (`Clear`, then `Add`) or pools it (`Resize`); rows are only made when first needed.
template <class Row>
class RowList {
public:
    /// Called once, in the window's `OnCreate`.
    void Bind(const Ref<Row>& rowTemplate, SceneObject& parent) {
        _template = rowTemplate;
        _parent = parent;
    }

    /// Shows one more row: a hidden one of the pool, or else a new one.
    Row& Add() {
        if (_shown == _rows.size()) _rows.emplace_back(Instantiate(_template, _parent));
        Row& row = *_rows[_shown++];
        row.SetActive(true);
        return row;
    }

    /// Shows exactly `count` rows; the others stay hidden in the pool.
    void Resize(size_t count) {
        while (_shown > count) _rows[--_shown]->SetActive(false);
        while (_shown < count) Add();
    }

    /// Destroys the shown rows that match.
    template <class Predicate>
    void RemoveIf(Predicate matches) {
        for (size_t i = _shown; i-- > 0;) {
            if (!matches(*_rows[i])) continue;
            _rows[i]->Object().DestroyNow();
            _rows.erase(_rows.begin() + i);
            --_shown;
        }
    }

    /// Orders the shown rows; a table that orders its children by name needs them renamed too.
    template <class Less>
    void Sort(Less less) {
        std::stable_sort(_rows.begin(), _rows.begin() + _shown,
                         [&](const Ref<Row>& x, const Ref<Row>& y) { return less(*x, *y); });
    }

    /// Destroys every row, the pool included.
    void Clear() {
        _shown = 0;
        for (const Ref<Row>& row : std::exchange(_rows, {})) row->Object().DestroyNow();
    }

    /// The first shown row that matches, or null.
    template <class Predicate>
    Row* Find(Predicate matches) const {
        for (const Ref<Row>& row : *this) {
            if (matches(*row)) return row;
        }
        return nullptr;
    }

    // These cover the shown rows.
    size_t size() const { return _shown; }
    bool empty() const { return _shown == 0; }
    Row& operator[](size_t index) const { return *_rows.at(index); }
    auto begin() const { return _rows.begin(); }
    auto end() const { return _rows.begin() + _shown; }

private:
    Ref<Row> _template;
    Ref<SceneObject> _parent;
    std::vector<Ref<Row>> _rows;
    size_t _shown = 0;
};

}  // namespace vosk
