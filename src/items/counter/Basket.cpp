/*
 * Holds the lines of a pending request and draws them into a fixed set of places. Every edit of
 * the lines ends in Changed, which redraws the places and then tells the listener, so Lines and
 * Weight are current when it runs. The toggle group keeps the selection as a mere position, which
 * is why Selected checks it against the lines each time.
 */
#include "items/counter/Basket.h"

#include <algorithm>

#include "engine/text/Format.h"
#include "items/data/ItemAtlas.h"
#include "ui/shared/DragScrollSlotPanel.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/Toggle.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

constexpr int kLinesPerPage = 5;

}  // namespace

void Basket::Declare(ClassInfo& type) {
    VOSK_FIELDS(_places, _dragScrollSlotPanel, Sprite_ItemIcon, Label_Count, Label_Enchant, Label_AfterWeight,
                Sprite_Weight);
    VOSK_METHODS(OnClick_Slot);
    type.Field("change", &Self::onChange);
}

int Basket::IndexOf(int64_t id) const {
    const auto found = std::find_if(_lines.begin(), _lines.end(), [&](const Line& line) { return line.id == id; });
    return found == _lines.end() ? -1 : static_cast<int>(found - _lines.begin());
}

bool Basket::Add(Line line) {
    // The number of icons is the capacity; Redraw would show no line beyond it.
    if (_lines.size() == Sprite_ItemIcon.size()) return false;
    _lines.push_back(std::move(line));
    // Selecting before Changed lets the listener find the new line already selected.
    Select(static_cast<int>(_lines.size()) - 1);
    Changed();
    return true;
}

void Basket::Remove(int index) {
    if (index < 0 || index >= std::ssize(_lines)) return;
    // With lines A, B, C and place 1 selected, removing B slides C into place 1, which stays
    // selected.
    _lines.erase(_lines.begin() + index);
    Changed();
}

void Basket::Clear() {
    _lines.clear();
    _places->Select(-1);
    _dragScrollSlotPanel->MovePage(0);
    Changed();
}

void Basket::Select(int index) {
    _places->Select(index);
    // Place 7 lies on page 7 / 5 = 1.
    _dragScrollSlotPanel->MovePage(index / kLinesPerPage);
}

void Basket::Deselect() { _places->Select(-1); }

const Basket::Line* Basket::Selected() const {
    const int index = _places->SelectedIndex();
    return index >= 0 && index < std::ssize(_lines) ? &_lines[index] : nullptr;
}

void Basket::SetSelectedCount(int64_t count) {
    if (!Selected()) return;
    Line& line = _lines[_places->SelectedIndex()];
    line.count = std::min(count, line.most);
    Changed();
}

void Basket::AddToSelected(int64_t count) {
    // Summed as double because adding two large int64 values could overflow. The result is then
    // held to the line's most: 95 + 10 with a most of 99 gives 99.
    if (const Line* line = Selected())
        SetSelectedCount(SaturatingCast<int64_t>(static_cast<double>(line->count) + count));
}

int64_t Basket::Weight() const {
    double weight = 0;
    for (const Line& line : _lines) {
        if (const ItemTableData* data = line.item->TableData())
            weight += static_cast<double>(line.count) * data->Weight;
    }
    return SaturatingCast<int32_t>(weight);
}

void Basket::ShowWeightAfter(int64_t weight) {
    const auto capacity = static_cast<float>(MyCharacterInfo::Instance->GetMaxWeight());
    // 150 of 400 gives 37.5, floored to 37, and the bar fills to 0.37; without any capacity both
    // are 0.
    const float percent = capacity > 0 ? std::floor(static_cast<float>(weight) / capacity * 100) : 0;
    Label_AfterWeight->SetText(GetText("Party_Information_RemainHPRating", FormatNumber(percent, "F0")));
    Sprite_Weight->SetFillAmount(percent / 100);
}

void Basket::OnClick_Slot(int index) {
    // This needs the selection from before the tap: had the group already marked this place, the
    // first tap would remove its line.
    if (_places->SelectedIndex() == index) Remove(index);
}

void Basket::Changed() {
    Redraw();
    onChange.Invoke(*this);
}

void Basket::Redraw() {
    for (size_t i = 0; i < Sprite_ItemIcon.size(); ++i) {
        const ItemTableData* data = i < _lines.size() ? _lines[i].item->TableData() : nullptr;
        Sprite_ItemIcon[i]->SetActive(data != nullptr);
        Label_Count[i]->SetActive(data != nullptr);
        // An enchanted item says how far, so that a +5 is not sold for a plain one by mistake.
        Label_Enchant[i]->SetActive(data && data->Enchant > 0);
        if (!data) continue;
        if (data->Enchant > 0) Label_Enchant[i]->SetText(Format("+{0}", data->Enchant));
        Sprite_ItemIcon[i]->SetSprite(GetItemSubTypeAtlas(*data), data->IconID);
        Label_Count[i]->SetText(FormatNumber(_lines[i].count));
    }
}

}  // namespace vosk
