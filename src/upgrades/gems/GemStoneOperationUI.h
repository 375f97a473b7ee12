#pragma once

#include <span>
#include <vector>

#include "items/data/ClientItemInfo.h"
#include "ui/shared/RowList.h"
#include "upgrades/shared/EnchantStone.h"

namespace vosk {

class Animation;
class Button;
class ItemSlotUI;
class Label;
class ScrollView;
class Sprite;
class TableLayout;
class Toggle;
struct ItemTableData;

/// What a list tab of a gem operation lists.
enum class GemListKind {
    kGems,            // gems that the tab works on
    kScrolls,         // the tab's scrolls
    kWornGems,        // gems worn now
    kRankUpTargets,   // gems at their last enchant level
    kRankUpMaterials  // gems that match the chosen target
};

/// How one operation tab differs from the others, as data.
struct GemOperation {
    /// The list tabs, in toggle order; a tab past the end lists what the last one does.
    std::span<const GemListKind> tabs;
    /// The clip that plays before the request goes, and whether it starts from its beginning each time.
    std::string_view startClip;
    bool rewindsStartClip = false;
    std::string_view successClip, failClip;
    /// The scroll subtype of the tab, or 0.
    int32_t scrollSubType = 0;
    /// The gem and worn-gem lists are sorted by group and template, higher first.
    bool sortsGems = false;
    /// A list laid out again goes back to its start, instead of only staying within its bounds.
    bool rewindsList = false;
};

/// The part that the Enchant, Reproduction and Rank-up tabs of the gem window share: a pool of 300 list slots under
/// list tabs, the operation slots, a refresh when the inventory changes, a start routine that plays a clip before it
/// sends the request, and the success mark.
class GemStoneOperationUI : public Component {
    VOSK_COMPONENT(GemStoneOperationUI, Component)

public:
    static constexpr size_t kMaxSlot = 300;

    explicit GemStoneOperationUI(const GemOperation& operation) : _operation(operation) {}

    void OnStart() override;
    void OnFixedUpdate() override;

    /// Stops a start that waits for its clip; the connecting overlay goes with it. Nothing is sent.
    void AbortStart();
    bool IsStarting() const;

    int SelectedTab() const { return _selectTab; }
    /// The list slots that show an item now, in order.
    std::vector<const ItemSlotUI*> ShownListSlots() const;
    /// The item of an operation slot, or null.
    const ItemPtr& SlotItem(size_t index) const;
    size_t SlotCount() const { return _slots.size(); }
    /// For the tabs that pair a gem with a scroll: the gem slot and the scroll slot.
    const ItemSlotUI& GemSlot() const { return *_slots.at(0); }
    const ItemSlotUI& ScrollSlot() const { return *_slots.at(1); }
    bool IsRepositioning() const { return _isReposition_ItemList; }

protected:
    /// For the derived tab's `OnCreate`: the panel hides, its operation slots empty and take their taps.
    void BindOperation(std::vector<ItemSlotUI*> slots, void (*listClick)(ItemSlotUI& slot));

    /// Puts an inventory item, or none, into operation slot `index` again after the inventory changed.
    virtual void PutAgain(size_t index, const ItemPtr& item) = 0;
    /// Whether a gem template is one that the tab's gem lists offer.
    virtual bool OffersGem(const ItemTableData& gem) const { return true; }
    virtual void UpdateLabel_SelectItemAndStone() = 0;
    /// Sends the request of the items in the slots; the slots are all filled.
    virtual void SendRequest() = 0;

    void OnToggleChange_InvenTab();
    /// Switches a list tab on after a silent reset, so that its change handler runs.
    void OpenListTab(int tab);
    void UpdateSelectTabList();
    void UpdateItemList();
    void DragStartEvent();
    /// Hides the list slot that shows the item.
    void HideListSlot(int64_t uid);
    /// Binds again the list slot that shows the item.
    void RebindListSlot(const ItemPtr& item);
    /// Whether a reply's item is one that the inventory holds: replies about any other change and show nothing.
    static bool IsOwned(const ItemInfo& item);

    bool IsFilled(size_t index) const { return SlotItem(index) != nullptr; }
    bool AreAllFilled() const;
    bool HoldsInSlot(int64_t uid) const;
    void EmptyAllSlots();
    const ItemTableData* SlotData(size_t index) const;

    /// Plays the start clip, then sends the request unless a slot emptied meanwhile.
    void BeginStart();
    /// The scroll count of a reply: the scroll leaves at 0 or less, else takes the count; the inventory is stamped.
    void ApplyScrollCount(int64_t scrollUID, int64_t count, ItemSlotUI& scrollSlot);
    void ShowCost(int32_t tableID, int64_t amount);
    void ClearCost();
    void SetStartEnabled(bool enabled);

    // ---- For the tabs that pair a gem (slot 0) with a scroll (slot 1) ----

    static constexpr int kPairGemTab = 0, kPairScrollTab = 1;
    /// For the derived tab's `OnCreate`: binds the two slots, whose taps empty them.
    void BindPair(ItemSlotUI& gemSlot, ItemSlotUI& scrollSlot, void (*listClick)(ItemSlotUI& slot));
    /// A list slot's tap on the tab, which may be gone: the slot shows its name and its item goes into its slot.
    static void ChooseFromListOf(GemStoneOperationUI* tab, ItemSlotUI& slot);
    /// The list tab that a tab opens with: the scroll list when only the gem is in, else the gem list.
    void OpenFirstPairTab();
    /// The end of showing a tab: the list of the tab that is on, and no start or mark left on show.
    void FinishShow();
    /// Puts a gem, or none, into the gem slot; without a scroll the scroll list opens.
    void PutGem(const ItemPtr& item, bool resetsOptions);
    /// Puts a scroll, or none, into the scroll slot; without a gem the gem list opens.
    void PutScroll(const ItemPtr& item);
    /// A list slot's tap: a gem or a scroll goes into its slot.
    void ChooseFromList(const ItemSlotUI& slot);
    /// The taps on the filled slots, which empty them.
    void OnBtnStoneSlotClick();
    void OnBtnEquipItemSlotClick();
    /// Stops a start, empties both slots and hides the tab.
    void HidePair();
    /// A success reply: the gem takes its new record and is put in again, its list slot is redrawn, the scroll takes
    /// its count and the success mark shows.
    void ApplyPairSuccess(const ItemPtr& gem, const ItemInfo& record, bool resetsOptions, int64_t scrollUID,
                          int64_t scrollCount);
    /// The end of every reply that the tab takes: a spent scroll leaves, and the list, the button and the tip follow.
    void FinishPairReply(int64_t scrollUID, int64_t scrollCount);
    /// What changes with the gem: with `resetsOptions`, what the tab chose about the old gem is forgotten.
    virtual void OnGemChanged(bool resetsOptions) {}
    /// What changes with a scroll put in, or the scroll slot emptied by its tap.
    virtual void OnScrollChanged() {}
    virtual void UpdateBtn_EnchantStartState() {}

    Ref<Label> Label_Tip_SafeEnchant, Label_CostItemCount;
    Ref<ScrollView> ScrollView_ItemList;
    Ref<TableLayout> Table_ItemList;
    Ref<ItemSlotUI> Res_ItemSlotUI;
    Ref<Button> Btn_EnchantStart;
    std::vector<Ref<Toggle>> Toggles_InvenTab;
    Ref<SceneObject> Obj_Start, Obj_Succes, Obj_Fail;
    Ref<Sprite> Sprite_CostItemIcon;
    Ref<Animation> _animation;

    RowList<ItemSlotUI> _itemList;
    EnchantEffects _effects;
    int _selectTab = -1;
    int32_t _prevEnchant = 0;
    bool _isReposition_ItemList = false;
    ChangeStamp _lastUpdateTime = 0;

private:
    Routine EnchantStart();
    bool Fits(const ClientItemInfo& item, GemListKind kind) const;
    GemListKind KindOfTab(int tab) const;

    const GemOperation& _operation;
    std::vector<ItemSlotUI*> _slots;
    void (*_listClick)(ItemSlotUI&) = nullptr;
    /// The pool's slots that have their handlers; the pool only grows.
    size_t _configuredRows = 0;
    /// The start of this tab whose connecting overlay shows, or 0.
    uint64_t _overlayStart = 0;
};

}  // namespace vosk
