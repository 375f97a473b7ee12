/*
 * Declares the window that trades restore tickets, and the three components that fill it: sub
 * tabs, item rows and the cost slot. The window holds the current choice (main tab, sub tab, item
 * and cost row) and the lists behind it, while each component keeps a pointer to its own table
 * row. Clicks come in through the public OnClick, OnChange and Select methods, requests go out
 * through the Send methods, and the private Recv methods take the replies with their results,
 * grades and ticket counts.
 */
#pragma once

#include "items/data/ClientItemInfo.h"
#include "ui/shared/RowList.h"
#include "ui/shared/TabBar.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

// Bare names are enough here, because the header uses these types only behind pointers,
// references, Ref and RowList. A source file that calls into one of them has to include its real
// header.
class Button;
class EventRestoreItemSlotUI;
class ItemRestoreMaterialSlotUI;
class ItemSlotUI;
class Label;
class RestoreEventSubTabUI;
class ScrollView;
class Sprite;
class TableLayout;
class Toggle;
struct RestoreTicketCostTableData;
struct RestoreTicketMainTabTableData;
struct RestoreTicketSubTabTableData;

enum Event_Restore_Item_Result : uint8_t {
    kEvent_Restore_Item_Result_Success,
    kEvent_Restore_Item_Result_DontHaveTicket,
    kEvent_Restore_Item_Result_InvalidRestoreItem,
};
// Success is 0 and DontHaveTicket is 1 in all three result enums; only the item enum adds a 2.
// AfterCompanionRestore takes its result as a plain uint8_t, so keep the pet and card values
// equal.
enum Event_Restore_Pet_Result : uint8_t { kEvent_Restore_Pet_Result_Success, kEvent_Restore_Pet_Result_DontHaveTicket };
enum Event_Restore_TC_Result : uint8_t { kEvent_Restore_TC_Result_Success, kEvent_Restore_TC_Result_DontHaveTicket };

/// The restore event: restore tickets buy back item templates that the server lists, and a transformation card or a
/// companion doll of the grade that it names. Tabs 0 to 2 list items (below the cash grade, or of it), 3 cards and
/// 4 dolls; a restore ticket opens the window on its own tab.
class RestoreEventUI : public WindowUI {
    VOSK_COMPONENT(RestoreEventUI, WindowUI)

public:
    // The values double as tab indexes, so the order matters. IsItemTab needs the three item tabs
    // to be adjacent, from kItemTab to kCashItemTab, and kMainTabCount has to stay last to equal
    // the number of tabs, 5.
    enum MainTab : int32_t { kItemTab, kAccessoryTab, kCashItemTab, kTransformTab, kMagicDollTab, kMainTabCount };
    /// The grade of cash items, which only tab 2 lists.
    static constexpr int32_t kCashItemGrade = 7;

    static inline Ref<RestoreEventUI> Instance;

    void OnCreate() override;
    using WindowUI::Show;
    // Declaring this overload would hide the base class's Show, so the using line above brings
    // that one back into view.
    void Show(int32_t showTab);
    void Hide() override;

    void OnClick_Btn_Close() { Hide(); }
    void OnChange_MainTab() { _tabs.OnChange(); }
    void OnChange_ItemRestoreTab(RestoreEventSubTabUI& subTab);
    void SelectRestoreItem(EventRestoreItemSlotUI& row);
    void OnClick_ItemResotreBtn();
    void OnClick_ItemDetail();
    void OnClick_Restore_Pet();
    void OnClick_Restore_Transform();

    void Send_C2S_Restore_Event_Info();
    void Send_C2S_Event_Restore_ItemList();
    void Send_C2S_Event_Restore_Item(int32_t restoreItemTID);
    void Send_C2S_Event_Restore_Pet();
    void Send_C2S_Event_Restore_Transform();

    int32_t MainTabIndex() const { return _mainTabIdx; }
    int64_t TicketCount() const { return _itemTicketCount; }
    uint8_t TransformGrade() const { return _TransformRestoreGrade; }
    const std::vector<const ItemTableData*>& RestoreItemList() const { return _restoreItemList; }
    const RowList<EventRestoreItemSlotUI>& ItemRows() const { return _itemSlotList; }
    const ItemTableData* CurrentItem() const { return _currentRestoreItemData; }

private:
    void Initialized();
    void ApplyMainTab(int tab);
    void ClearSelection();
    void SetItemSubTab();
    void UpdateTicketInfo(const RestoreTicketSubTabTableData* row);
    void UpdateRestoreItemList();
    void UpdateInfo();
    // True for 0, 1 and 2. The card and doll tabs, 3 and 4, give false, and so does -1, the value
    // that _mainTabIdx starts with, so the index can be passed before a tab is chosen.
    static bool IsItemTab(int32_t tab) { return tab >= kItemTab && tab <= kCashItemTab; }
    /// The player's stack of a ticket takes the count that a reply carries.
    static void SpendTicket(const ItemPtr& ticket, int64_t countLeft);

    void Recv_Event_Restore_Info(uint8_t TCRestoreGrade, uint8_t PetRestoreGrade);
    void Recv_S2C_Event_Restore_Pet(uint8_t result, int64_t ticketUID, int64_t ticketCount);
    void Recv_S2C_Event_Restore_Transform(uint8_t result, int64_t ticketUID, int64_t ticketCount);
    void Recv_S2C_Event_Restore_ItemList(const std::vector<int32_t>& restoreItemList);
    void Recv_S2C_Event_Restore_Item(uint8_t result, int32_t restoreItemTID, int64_t ticketUID, int64_t ticketCount);
    void AfterCompanionRestore(uint8_t result, std::string_view ticketParameter, int64_t ticketCount);

    std::vector<Ref<Toggle>> Toggle_MainTab;
    std::vector<Ref<RestoreEventSubTabUI>> RestoreEventUISubTabs;
    Ref<TableLayout> Table_SubTab, Table_ItemList, Table_MaterialItemList;
    Ref<ScrollView> ScrollView_SubTab, ScrollView_ItemList, ScrollView_MaterialItemList;
    Ref<Label> Label_Title, Label_Ticket, Label_Pet_Notice, Label_Tr_Notice, SL_RestoreNotice, SL_RestoreCost,
        Label_EmptyList, Label_SelectRestoreItem, SL_BtnRestore, Label_RestorePeriod, Label_Pet_Period,
        Label_TicketCount, Label_ItemName, Label_ItemClass;
    Ref<Sprite> Sprite_Ticket, Sprite_ItemBg;
    Ref<EventRestoreItemSlotUI> Res_EventRestoreItemSlotUI;
    Ref<SceneObject> Obj_ItemRestore, Obj_ItemDetailInfo, Obj_ItemSlotEffect, Obj_RestoreMD, Obj_RestoreTC,
        Obj_MD_Cards, Obj_TC_Cards;
    std::vector<Ref<Button>> Btns_MDRestore, Btns_TCRestore;
    Ref<ItemSlotUI> ItemSlot_RestoreItem;
    Ref<Button> Btn_ItemRestoreButton;
    Ref<ItemRestoreMaterialSlotUI> _costSlot;

    TabBar _tabs;
    // Points at table rows and doesn't own them. The list reply carries plain template ids
    // instead, so an id has to be turned into its row before it can go in here.
    std::vector<const ItemTableData*> _restoreItemList;
    std::vector<const RestoreTicketMainTabTableData*> _restoreMainTabList;
    RowList<EventRestoreItemSlotUI> _itemSlotList;
    const RestoreTicketCostTableData* _costData = nullptr;
    int32_t _costGroupID = 0;
    int64_t _itemTicketCount = 0;
    uint8_t _PetResotreGrade = 0;
    uint8_t _TransformRestoreGrade = 0;
    int32_t _mainTabIdx = -1;
    RestoreEventSubTabUI* _currentSelectSubTabSlot = nullptr;
    const ItemTableData* _currentRestoreItemData = nullptr;
    Ref<EventRestoreItemSlotUI> Slot_SelectedItem;
};

/// One sub tab of an item tab: an item subtype, with its ticket and cost group.
class RestoreEventSubTabUI : public Component {
    VOSK_COMPONENT(RestoreEventSubTabUI, Component)

public:
    void OnCreate() override;
    void SetTab(const RestoreTicketSubTabTableData& row);
    void OnToggleChange();

    const RestoreTicketSubTabTableData* _tableData = nullptr;
    Ref<Label> Label_Default, Label_Selected;
    // The type needs its namespace because the member has the same name: inside this class, a
    // plain Toggle means the field.
    Ref<vosk::Toggle> Toggle;
};

/// One restorable template, shown as a display-only item.
class EventRestoreItemSlotUI : public Component {
    VOSK_COMPONENT(EventRestoreItemSlotUI, Component)

public:
    void SetSlot(const ItemTableData& data, ScrollView* scrollView);
    void OnClick_ThisSlot();
    void OnClick_DetailInfo();

    const ItemTableData* _itemTableData = nullptr;
    ItemPtr _item;
    Ref<Toggle> Toggle_Slot;

private:
    Ref<Label> Label_ItemName, Label_ItemClass;
    Ref<ItemSlotUI> ItemSlot;
};

/// The tickets that a restore costs, beside those the player can spend.
class ItemRestoreMaterialSlotUI : public Component {
    VOSK_COMPONENT(ItemRestoreMaterialSlotUI, Component)

public:
    void SetSlot(const RestoreTicketCostTableData& row, ScrollView* scrollView);

    const RestoreTicketCostTableData* TableData = nullptr;
    ItemPtr _item;
    // Both counts are 64 bits wide, like the ticket counts in the replies. The cost row's
    // MaterialCount has only 32 bits, so it widens without loss when the two are compared.
    int64_t itemHaveCount = 0;
    int64_t materialCount = 0;
    bool IsMaterialHave = false;

private:
    Ref<Sprite> Sprite_ItemBg, Sprite_ItemIcon;
    Ref<Label> Label_ItemName, Label_ItemCount;
};

}  // namespace vosk
