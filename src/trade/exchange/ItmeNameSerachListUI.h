#pragma once

#include "items/data/ItemTable.h"
#include "ui/shared/RowList.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

class Label;
class ScrollView;
class TableLayout;

/// The templates that can be traded, whose plain name holds `text` exactly (letter case too), at enchant 0: best grade
/// first, then by id.
std::vector<const ItemTableData*> ExchangeNameCandidates(std::string_view text);

/// One suggested item; a tap browses it in the market.
class ItemSearchListNameSlotUI : public Component {
    VOSK_COMPONENT(ItemSearchListNameSlotUI, Component)

public:
    void SetSlot(const ItemTableData& data, ScrollView* scrollView);
    void OnClick_Slot();
    const ItemTableData* Data() const { return _itemTableData; }

private:
    Ref<Label> Label_ItemName;
    const ItemTableData* _itemTableData = nullptr;
};

/// The items whose name holds what the player typed into the market's search field.
class ItmeNameSerachListUI : public WindowUI {
    VOSK_COMPONENT(ItmeNameSerachListUI, WindowUI)

public:
    static inline Ref<ItmeNameSerachListUI> Instance;

    void OnCreate() override;
    void OnLateUpdate() override;
    using WindowUI::Show;
    void Show(std::string_view searchItemName);
    void OnClick_Btn_Close() { Hide(); }

    const RowList<ItemSearchListNameSlotUI>& Rows() const { return _slotList; }

private:
    Ref<ScrollView> ScrollVIew_NameList;
    Ref<TableLayout> Table_NameList;
    Ref<ItemSearchListNameSlotUI> Res_ItemSearchListNameSlotUI;
    RowList<ItemSearchListNameSlotUI> _slotList;
    bool _isReposition = false;
};

}  // namespace vosk
