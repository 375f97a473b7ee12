#pragma once

#include "items/data/ClientItemInfo.h"
#include "ui/shared/RowList.h"

namespace vosk {

class ItemSlotUI;
class Label;
class ScrollView;
class ToggleGroup;

/// The three tabs over a list of items: all, equipment, and the rest.
bool PassesItemTab(int tab, const ItemTableData* data);

/// A tabbed grid of selectable item slots, made when first needed.
class ItemShelf : public Component {
    VOSK_COMPONENT(ItemShelf, Component)

public:
    using SlotAction = std::function<void(ItemSlotUI&)>;
    /// Which items the shelf shows, whatever the tab.
    using ItemFilter = std::function<bool(const ClientItemInfo&)>;

    void OnCreate() override;

    /// `setUp` runs once for each new slot, and `bound` whenever one is given its item.
    void Configure(SlotAction setUp, SlotAction bound = {});
    /// Without a filter every item shows; `tabChanged` runs after the player picks another tab.
    void SetFilter(ItemFilter shows, std::function<void()> tabChanged = {});
    /// Slot i shows item i.
    void SetItems(const std::vector<ItemPtr>& items);
    /// Back to the first tab and the top.
    void Reset();
    /// The chosen tab again, as if the player had picked it.
    void Refilter() { OnChangeTab(); }
    /// Those that the tab hides too.
    const RowList<ItemSlotUI>& Slots() const { return _slotList; }
    void SetCount(int64_t used, int64_t size);
    /// From now on the slots out of view stay still, each frame costing nothing, until they come into view: for a
    /// shelf that stays open on a bag of hundreds.
    void KeepOutOfViewStill() { _keepsOutOfViewStill = _isViewStale = true; }

protected:
    /// Wakes the slots that have come into view and stills those that have left it, when the view has moved or the
    /// slots have changed since the last call.
    void FollowView();

private:
    void OnChangeTab();
    void ApplyTab();
    void DragStartEvent();

    RowList<ItemSlotUI> _slotList;
    size_t _slotsSetUp = 0;
    SlotAction _setUp, _bound;
    ItemFilter _shows;
    std::function<void()> _tabChanged;

    Ref<ToggleGroup> Toggle_ItemInven;
    Ref<ScrollView> _itemInvenScrollView;
    Ref<SceneObject> _listTable;
    Ref<ItemSlotUI> Res_ItemSlotUI;
    Ref<Label> Label_InvenCount;
    bool _keepsOutOfViewStill = false, _isViewStale = false;
    Vec2 _followedOffset{0};
};

/// The shelf of the player's own items, which follows the inventory.
class BagShelf : public ItemShelf {
    VOSK_COMPONENT(BagShelf, ItemShelf)

public:
    void OnLateUpdate() override;
    void UpdateItemList();
    void UpdateInvenCount();

private:
    void OnClick_ItemInven_Expand();

    Ref<Label> Label_InvenWeight;
    ChangeStamp _lastUpdateTime = 0;
};

}  // namespace vosk
