#pragma once

#include "engine/scene/Component.h"
#include "items/data/ClientItemInfo.h"

namespace vosk {

class DragScrollSlotPanel;
class Label;
class Sprite;
class ToggleGroup;

/// The lines that a shop or the warehouse is about to send, five to a page and without gaps.
/// A tap selects a place, and a second tap removes its line; the selection does not move with the lines.
class Basket : public Component {
    VOSK_COMPONENT(Basket, Component)

public:
    struct Line {
        ItemPtr item;
        /// What the request names the line by.
        int64_t id = -1;
        int64_t count = 0;
        /// Raising or setting the count stops here.
        int64_t most = 0;
    };

    /// Runs after every change of the lines.
    Event onChange;

    void OnCreate() override { Redraw(); }

    const std::vector<Line>& Lines() const { return _lines; }
    /// The position of the first line with this id; -1 for none.
    int IndexOf(int64_t id) const;
    /// Appends and selects the line. False when the basket is full.
    bool Add(Line line);
    void Remove(int index);
    void Clear();
    void Select(int index);
    /// Leaves no place selected, so that the count buttons act on none.
    void Deselect();
    /// Null when the selected place is empty.
    const Line* Selected() const;
    void SetSelectedCount(int64_t count);
    void AddToSelected(int64_t count);

    int64_t Weight() const;
    /// Shows this load as a share of what the character can carry.
    void ShowWeightAfter(int64_t weight);

private:
    void OnClick_Slot(int index);
    void Changed();
    void Redraw();

    std::vector<Line> _lines;
    Ref<ToggleGroup> _places;
    Ref<DragScrollSlotPanel> _dragScrollSlotPanel;
    std::vector<Ref<Sprite>> Sprite_ItemIcon;
    std::vector<Ref<Label>> Label_Count, Label_Enchant;
    Ref<Label> Label_AfterWeight;
    Ref<Sprite> Sprite_Weight;
};

}  // namespace vosk
