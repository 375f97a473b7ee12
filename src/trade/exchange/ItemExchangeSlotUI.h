#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "items/data/ClientItemInfo.h"
#include "ui/shared/RowList.h"
#include "wire/ExchangeItemInfo.h"

namespace vosk {

class Button;
class ItemSlotUI;
class Label;
class ScrollView;

/// The item that a listing record shows: not owned (UID -1), not worn, with the record's count, attribute and options.
ItemInfo ListingItemInfo(int32_t tableID, int64_t count, uint8_t attributeType, uint8_t attributeEnchant,
                         const std::array<int16_t, 5>& options, const std::array<int32_t, 5>& values);
ItemInfo ListingItemInfo(const ExchangeItemInfo& listing);

/// Price for one, in single precision as the market shows it: floored to hundredths.
float UnitPrice(int64_t price, int64_t count);
/// "#,##0.##" for more than one, the whole price for one.
std::string UnitPriceText(int64_t price, int64_t count);

/// One row of listings: a single listing to buy or withdraw, or a group of listings (a family, or an enchant level) to
/// open. The market's search, its sell tab and the guild exchange share it.
class ItemExchangeSlotUI : public Component {
    VOSK_COMPONENT(ItemExchangeSlotUI, Component)

public:
    enum class Kind { kListing, kOwnListing, kGroup };
    /// What the group's Select button opens: 0 the enchant levels, 1 the listings.
    enum SelectType { kSelectEnchant, kSelectListing };

    /// A group of listings, shown by its first.
    void SetSlot(const std::vector<ExchangeItemInfo>& list, ScrollView* scrollView, int selectType);
    /// One listing; its time counts from `startTime`, the real time when the list arrived.
    void SetSlot(const ExchangeItemInfo& listing, ScrollView* scrollView, double startTime);
    /// One of the player's own listings, which counts its own time down. A tap on the item shows its details.
    void SetOwnSlot(const ExchangeItemInfo& listing, ScrollView* scrollView);

    void OnClick_Btn_Select();
    void OnClick_Btn_Buy();
    void OnClick_Btn_SellCancel();

    /// The listing shown; for a group, its first.
    const ExchangeItemInfo& Info() const { return _info; }
    bool HasInfo() const { return _hasInfo; }
    bool SelectTypeIsListing() const { return _selectType == kSelectListing; }
    const std::vector<ExchangeItemInfo>& List() const { return _list; }
    const ItemPtr& Item() const { return _item; }
    /// The whole seconds left: the record's, less those gone since its list came.
    int64_t SecondsLeft() const;
    /// A row out of view keeps its item slot still and its time unwritten until it comes into view.
    void SetInView(bool inView);

    /// What a row's buttons do, given by the panel that owns it.
    std::function<void(ItemExchangeSlotUI&)> onSelect, onBuy, onCancel;

private:
    void ShowItem(const ItemInfo& info, ScrollView* scrollView);
    void StartCountDown(double startTime);
    void ShowTimeLeft(int64_t seconds);

    Ref<Label> Label_ItemName, Label_SellPrice, Label_PricePerUnit, Label_SellEndTimeSeconds, Label_PossibleJob;
    Ref<Label> SL_Btn_Buy;
    Ref<Button> Btn_Buy, Btn_SellCancel;
    Ref<ItemSlotUI> Item_SlotUI;
    ExchangeItemInfo _info;
    bool _hasInfo = false;
    ItemPtr _item;
    std::vector<ExchangeItemInfo> _list;
    Kind _kind = Kind::kListing;
    int _selectType = kSelectEnchant;
    /// The real time from which the record's seconds count; none for a group.
    std::optional<double> _startTime;
    int64_t _shownSeconds = -2;
};

/// Keeps the listing rows in view up to date, and the others still, so that a long list costs a frame about what a
/// short one does. The rows run down or, turned over, up.
class ListingRowsInView {
public:
    /// `isWhole` looks at every row, as after a relayout; otherwise at those that were or are in view.
    void Follow(ScrollView& view, const RowList<ItemExchangeSlotUI>& rows, bool isWhole);

private:
    std::pair<size_t, size_t> _shown{0, 0};
};

}  // namespace vosk
