/*
 * Drives the event window that trades tickets for lost items, a pet or a transformation. Control
 * runs downwards: a main tab sets up its sub tabs, a sub tab picks the ticket and filters the
 * restorable items, a selected item finds its cost, and a confirmed prompt sends the request.
 * Replies come back through the Recv methods, which store what the server said and redraw the open
 * tab. The steps share the main tab index, the ticket count and the cost group, so each must be
 * set before the step that reads it.
 */
#include "quests/restore/RestoreEventUI.h"

#include <algorithm>

#include "engine/text/Format.h"
#include "foundation/tables/GlobalTable.h"
#include "foundation/util/SystemUtil.h"
#include "items/data/ItemAtlas.h"
#include "items/data/ItemTable.h"
#include "items/detail/ItemDetailInfoUI.h"
#include "items/inventory/ItemInven.h"
#include "items/slot/ItemSlotUI.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "quests/restore/RestoreTicketTables.h"
#include "ui/popups/PopupMessageLarge.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Messages.h"
#include "ui/shell/ToggleGroupNumber.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "widgets/TableLayout.h"
#include "widgets/Toggle.h"
#include "wire/QuestMessages.h"

namespace vosk {
namespace {

// The texts for the refusals of an item restore. Success is not listed, because the reply handler
// deals with it before it looks here.
constexpr ResultText kItemRestoreFailures[] = {
    {kEvent_Restore_Item_Result_DontHaveTicket, "kEvent_Restore_Item_Result_DontHaveTicket"},
    {kEvent_Restore_Item_Result_InvalidRestoreItem, "kEvent_Restore_Item_Result_InvalidRestoreItem"},
};

// Both companion replies show the doll's text, as the game always has.
constexpr ResultText kCompanionRestoreFailures[] = {
    {kEvent_Restore_Pet_Result_DontHaveTicket, "kEvent_Restore_MD_Result_DontHaveTicket"},
};

// The sprite name of a grade's background: grade 3 gives "Slot_Grade_3".
std::string GradeSlot(int32_t grade) { return Format("Slot_Grade_{0}", grade); }

// Writes the same text to every label found below the object, as a main tab's toggle may hold more
// than one.
void SetLabels(SceneObject& under, std::string_view text) {
    for (Label* label : under.GetAllInChildren<Label>()) label->SetText(text);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// A sub tab

void RestoreEventSubTabUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_Default, Label_Selected);
    VOSK_METHODS(OnToggleChange);
}

// The member Toggle hides the class of the same name here, hence the qualified vosk::Toggle.
// SetTab and OnToggleChange use the pointer unchecked, so this has to run first.
void RestoreEventSubTabUI::OnCreate() { Toggle = Object().Get<vosk::Toggle>(); }

// Keeps a pointer to the table's row, not a copy, so the row must outlive its use here. A non-null
// _tableData is also how the window knows that this sub tab stands for something.
void RestoreEventSubTabUI::SetTab(const RestoreTicketSubTabTableData& row) {
    _tableData = &row;
    Label_Default->SetText(row.Name);
    Label_Selected->SetText(row.Name);
    Toggle->ResetSilently();
}

// Acts only when the toggle is now on. Passing on the one that goes off would make it the current
// sub tab again and list the wrong items.
void RestoreEventSubTabUI::OnToggleChange() {
    if (Toggle->Value() && RestoreEventUI::Instance) RestoreEventUI::Instance->OnChange_ItemRestoreTab(*this);
}

// ---------------------------------------------------------------------------------------------------------------
// A restorable template

void EventRestoreItemSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_ItemName, Label_ItemClass, Toggle_Slot, ItemSlot);
    VOSK_METHODS(OnClick_ThisSlot, OnClick_DetailInfo);
}

// Builds a display item with a count of 1 from the template, since the lost item is not in the
// inventory. The same object later serves the detail window and the restore prompt.
void EventRestoreItemSlotUI::SetSlot(const ItemTableData& data, ScrollView* scrollView) {
    _itemTableData = &data;
    _item = ClientItemInfo::ForDisplay(data.ID, 1);
    ItemSlot->SetOnlyIcon();
    ItemSlot->SetSlotInfo(_item, scrollView, false);
    Label_ItemName->SetText(data.GetName());
    Label_ItemClass->SetText(data.UseableClassText());
    Toggle_Slot->SetGroup(ToggleGroupNumber::kEventRestoreItemSlot);
}

// Hands over the row itself: the window keeps a reference to it and reads both its template and
// its display item.
void EventRestoreItemSlotUI::OnClick_ThisSlot() {
    if (RestoreEventUI::Instance) RestoreEventUI::Instance->SelectRestoreItem(*this);
}

void EventRestoreItemSlotUI::OnClick_DetailInfo() {
    if (_item && ItemDetailInfoUI::Instance) ItemDetailInfoUI::Instance->Show(_item, true);
}

// ---------------------------------------------------------------------------------------------------------------
// The cost

void ItemRestoreMaterialSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Sprite_ItemBg, Sprite_ItemIcon, Label_ItemName, Label_ItemCount);
}

void ItemRestoreMaterialSlotUI::SetSlot(const RestoreTicketCostTableData& row, ScrollView*) {
    // A lone cell inside its scroll view, which takes its drags by itself.
    TableData = &row;
    const ItemTableData* ticket = ItemTable::GetProperty(row.MaterialItem);
    if (!ticket) return;
    _item = ClientItemInfo::ForDisplay(ticket->ID, 1);
    Sprite_ItemIcon->SetSprite(GetItemSubTypeAtlas(*ticket), ticket->IconID);
    Sprite_ItemBg->SetSpriteName(GradeSlot(ticket->Grade));
    Label_ItemName->SetText(ticket->GetName());
    // Without an inventory the count is 0, so a positive cost shows as unaffordable.
    itemHaveCount = ItemInven::Instance ? ItemInven::Instance->GetMaterialItemCount(ticket->ID) : 0;
    materialCount = row.MaterialCount;
    // The count turns red only when it falls short. Holding 3 of 5 gives "[ff0000]3/5[-]", while
    // holding exactly 5 gives a plain "5/5" and sets IsMaterialHave.
    const std::string pattern = itemHaveCount < materialCount ? "[ff0000]{0}/{1}[-]" : "{0}/{1}";
    Label_ItemCount->SetText(Format(pattern, FormatAmount(itemHaveCount), FormatAmount(materialCount)));
    IsMaterialHave = itemHaveCount >= materialCount;
}

// ---------------------------------------------------------------------------------------------------------------
// The window

void RestoreEventUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Toggle_MainTab, RestoreEventUISubTabs, Table_SubTab, ScrollView_SubTab, Label_Title, Label_Ticket,
                Label_Pet_Notice, Label_Tr_Notice, SL_RestoreNotice, SL_RestoreCost, Label_EmptyList,
                Label_SelectRestoreItem, SL_BtnRestore, Label_RestorePeriod, Label_Pet_Period, Sprite_Ticket,
                Label_TicketCount, Table_ItemList, ScrollView_ItemList, Res_EventRestoreItemSlotUI, Obj_ItemRestore,
                Obj_ItemDetailInfo, Obj_ItemSlotEffect, Obj_RestoreMD, Obj_RestoreTC, Obj_MD_Cards, Obj_TC_Cards,
                Btns_MDRestore, Btns_TCRestore, ItemSlot_RestoreItem, Label_ItemName, Label_ItemClass, Sprite_ItemBg,
                Btn_ItemRestoreButton, _costSlot, Table_MaterialItemList, ScrollView_MaterialItemList);
    VOSK_METHODS(OnClick_Btn_Close, OnChange_MainTab, OnClick_ItemResotreBtn, OnClick_ItemDetail, OnClick_Restore_Pet,
                 OnClick_Restore_Transform);
}

void RestoreEventUI::OnCreate() {
    Instance = this;
    SetActive(false);
    // The row list and the tabs are bound before the handlers are registered, because a reply can
    // rebuild the rows at once.
    Initialized();
    // The _WITH form names its receiver, needed here and for the TC message because their methods
    // are not called Recv_ plus the message's name.
    VOSK_HANDLE_WITH(S2C_Event_Restore_Info, Recv_Event_Restore_Info);
    VOSK_HANDLE(S2C_Event_Restore_Pet);
    VOSK_HANDLE_WITH(S2C_Event_Restore_TC, Recv_S2C_Event_Restore_Transform);
    VOSK_HANDLE(S2C_Event_Restore_ItemList);
    VOSK_HANDLE(S2C_Event_Restore_Item);
}

void RestoreEventUI::Initialized() {
    _itemSlotList.Bind(Res_EventRestoreItemSlotUI, Table_ItemList->Object());
    // One group: the tab on is the only one, so the last on is the highest.
    _tabs.Bind(
        Toggle_MainTab, [this](int tab) { ApplyMainTab(tab); }, TabBar::Pick::kLastOn);

    Label_Title->SetText(GetText("Title_Restore"));
    Label_Ticket->SetText(GetText("Restore_Guide_HasTicketCount"));
    Label_Pet_Notice->SetText(GetText("Restore_Pet_RetryGuide01"));
    Label_Tr_Notice->SetText(GetText("Restore_Transform_RetryGuide01"));
    SL_RestoreNotice->SetText(GetText("Restore_Guide_Mail01"));
    SL_RestoreCost->SetText(GetText("Restore_Info_Ticket01"));
    Label_EmptyList->SetText(GetText("Restore_Guide_CantChoiceList"));
    Label_SelectRestoreItem->SetText(GetText("Restore_Guide_ItemChoice01"));
    SL_BtnRestore->SetText(GetText("Btn_Restore"));

    _restoreMainTabList.clear();
    for (const RestoreTicketMainTabTableData& row : RestoreTicketMainTabTable::TableList()) {
        if (row.IsShow) _restoreMainTabList.push_back(&row);
    }
    // A tab's caption is the row of its own index, whether that row is shown or not.
    const auto rows = RestoreTicketMainTabTable::TableList();
    // The filtered list only decides how many tabs appear. With three rows of which one is not
    // shown, toggles 0 and 1 are visible and carry the names of rows 0 and 1.
    for (size_t i = 0; i < Toggle_MainTab.size(); ++i) {
        const bool isShown = i < _restoreMainTabList.size() && i < rows.size();
        Toggle_MainTab[i]->SetActive(isShown);
        if (isShown) SetLabels(Toggle_MainTab[i]->Object(), rows[i].Name);
    }

    for (SceneObject* cards : {Obj_MD_Cards.Get(), Obj_TC_Cards.Get()}) {
        const std::vector<Label*> labels = cards->GetAllInChildren<Label>();
        // Captions start at grade 3: label 0 takes ItemGrade_3, label 1 ItemGrade_4 and so on. The
        // order in which the labels are found therefore decides which card gets which grade.
        for (size_t i = 0; i < labels.size(); ++i) {
            labels[i]->SetText(GetText(Format("ItemGrade_{0}", static_cast<int>(i) + 3)));
        }
    }
}

// Opens the window on one main tab. An index outside the toggles is ignored before anything
// changes, so the window stays as it was.
void RestoreEventUI::Show(int32_t showTab) {
    if (showTab < 0 || showTab >= std::ssize(Toggle_MainTab)) return;
    WindowUI::Show();
    ItemSlot_RestoreItem->SetOnlyIcon();
    const std::string period = GetText("Label_ItemCreateTime", GlobalTable::StringNote("RestoreEventStartDate"),
                                       GlobalTable::StringNote("RestoreEventEndDate"));
    Label_RestorePeriod->SetText(period);
    Label_Pet_Period->SetText(period);
    // No tab counts as applied until Open leads to ApplyMainTab, which sets the index again.
    _mainTabIdx = -1;
    _tabs.Open(showTab);
    if (TopInfoUI::Instance) TopInfoUI::Instance->HideExpInfo();
    // The tab is already drawn at this point, from whatever items and grades the last replies
    // left. The replies to these two requests then redraw it with current data.
    Send_C2S_Restore_Event_Info();
    Send_C2S_Event_Restore_ItemList();
}

// Brings back the experience display that Show took away, so the two calls have to stay paired.
void RestoreEventUI::Hide() {
    WindowUI::Hide();
    if (TopInfoUI::Instance) TopInfoUI::Instance->ShowExpInfo();
}

void RestoreEventUI::ApplyMainTab(int tab) {
    // Set before anything else, because SetItemSubTab, UpdateRestoreItemList and UpdateInfo all
    // read the index instead of taking the tab as an argument.
    _mainTabIdx = tab;
    // A tab counts its own ticket; one without a sub-tab row has none to count.
    _itemTicketCount = 0;
    Label_TicketCount->SetText("0");
    if (IsItemTab(tab)) {
        Obj_ItemRestore->SetActive(true);
        Obj_RestoreMD->SetActive(false);
        Obj_RestoreTC->SetActive(false);
        Label_Pet_Period->SetActive(false);
        // Has to come before the first sub tab is switched on. It forgets the current sub tab, so
        // the comparison further down sees a difference even when the first one was already
        // current, and its list and ticket are loaded again.
        ClearSelection();
        SetItemSubTab();
        RestoreEventSubTabUI* first = RestoreEventUISubTabs.empty() ? nullptr : RestoreEventUISubTabs.front().Get();
        if (first && first->_tableData) {
            // Turned off silently first, so that switching it on is a real change even if it was
            // on already.
            first->Toggle->ResetSilently();
            first->Toggle->SetValue(true);
            // Inside a tab's handler the sub tab does not hear its own change, elsewhere it does.
            if (_currentSelectSubTabSlot != first) OnChange_ItemRestoreTab(*first);
        }
        SystemUtil::SetButtonEnable(Btn_ItemRestoreButton, false);
        // When no sub tab has a row, nothing above has touched the list. This call then removes
        // the rows of the previous tab and shows the empty text.
        UpdateRestoreItemList();
        UpdateInfo();
        return;
    }
    if (tab == kTransformTab || tab == kMagicDollTab) {
        Obj_ItemRestore->SetActive(false);
        Obj_ItemDetailInfo->SetActive(false);
        Obj_RestoreTC->SetActive(tab == kTransformTab);
        Obj_RestoreMD->SetActive(tab == kMagicDollTab);
        Label_Pet_Period->SetActive(true);
        // These two tabs show no sub tabs, but their ticket still comes from the first sub-tab
        // row. With no row the count stays at 0.
        const auto rows = RestoreTicketSubTabTable::SubTabList(tab);
        UpdateTicketInfo(rows.empty() ? nullptr : rows.front());
    }
    // Comes after the ticket has been counted, since the restore buttons are enabled by that
    // count.
    UpdateInfo();
}

// Resets what is shown of the chosen item and forgets the sub tab. The chosen row, its template
// and its cost are cleared in UpdateRestoreItemList, which ApplyMainTab runs afterwards.
void RestoreEventUI::ClearSelection() {
    Label_ItemName->SetText("");
    ItemSlot_RestoreItem->SetEmptySlot();
    Obj_ItemSlotEffect->SetActive(false);
    Obj_ItemDetailInfo->SetActive(false);
    Label_SelectRestoreItem->SetActive(true);
    _currentSelectSubTabSlot = nullptr;
}

void RestoreEventUI::SetItemSubTab() {
    if (_mainTabIdx == -1) return;
    const auto rows = RestoreTicketSubTabTable::SubTabList(_mainTabIdx);
    // Goes through the toggles, not the rows: with three toggles and two rows the third is hidden
    // and loses its row, and rows beyond the last toggle get no tab.
    for (size_t i = 0; i < RestoreEventUISubTabs.size(); ++i) {
        RestoreEventSubTabUI& subTab = *RestoreEventUISubTabs[i];
        subTab.Toggle->ResetSilently();
        const bool hasRow = i < rows.size();
        subTab.SetActive(hasRow);
        if (hasRow) {
            subTab.SetTab(*rows[i]);
        } else {
            subTab._tableData = nullptr;
        }
    }
    Table_SubTab->Reposition();
    ScrollView_SubTab->ResetPosition();
}

// The list is rebuilt first, which drops the selection and its cost. The cost group can then
// change without a cost of the old group staying behind.
void RestoreEventUI::OnChange_ItemRestoreTab(RestoreEventSubTabUI& subTab) {
    _currentSelectSubTabSlot = &subTab;
    UpdateRestoreItemList();
    UpdateTicketInfo(subTab._tableData);
}

void RestoreEventUI::UpdateTicketInfo(const RestoreTicketSubTabTableData* row) {
    if (!row) return;
    // The sub-tab row's ID doubles as the key of its cost rows, and SelectRestoreItem later
    // searches this group for the price.
    _costGroupID = row->ID;
    const RestoreTicketCostTableData* cost = RestoreTicketCostTable::SubGroupData(_costGroupID);
    const ItemTableData* ticket = cost ? ItemTable::GetProperty(cost->MaterialItem) : nullptr;
    if (!ticket) return;
    Sprite_Ticket->SetSprite(GetItemSubTypeAtlas(*ticket), ticket->IconID);
    // The count is read from the inventory's stack of this ticket, and having no stack counts as
    // 0. SelectRestoreItem and UpdateInfo enable their buttons by this number.
    const ItemPtr stack = ItemInven::Instance ? ItemInven::Instance->GetItemInfoFromTableID(ticket->ID) : nullptr;
    _itemTicketCount = stack ? stack->Count() : 0;
    Label_TicketCount->SetText(std::to_string(_itemTicketCount));
}

// Rebuilds the rows from the last item list the server sent, filtered by the current sub tab, and
// drops the selection. Outside the item tabs it does nothing, and the stored list waits until such
// a tab is opened.
void RestoreEventUI::UpdateRestoreItemList() {
    if (!IsItemTab(_mainTabIdx)) return;
    _itemSlotList.Clear();
    std::vector<const ItemTableData*> candidates;
    // A main tab without sub-tab rows has no current sub tab, and lists nothing.
    const RestoreTicketSubTabTableData* subTab =
        _currentSelectSubTabSlot ? _currentSelectSubTabSlot->_tableData : nullptr;
    if (subTab) {
        const bool isCash = _mainTabIdx == kCashItemTab;
        for (const ItemTableData* data : _restoreItemList) {
            if (data->ItemSubType != subTab->ItemSubType) continue;
            // The cash tab takes exactly kCashItemGrade and the other item tabs only the grades
            // below it, so an item of a higher grade appears in neither.
            if (isCash ? data->Grade == kCashItemGrade : data->Grade < kCashItemGrade) candidates.push_back(data);
        }
    }
    // Comparing with "greater" puts the best first: by grade, then enchant, then ID. Grade 4 comes
    // before grade 3, and of two items of grade 3 the one with enchant 5 comes before the one with
    // 0. The ID settles ties, so the order does not depend on the server's.
    std::ranges::sort(candidates, [](const ItemTableData* x, const ItemTableData* y) {
        return std::tie(x->Grade, x->Enchant, x->ID) > std::tie(y->Grade, y->Enchant, y->ID);
    });
    Label_EmptyList->SetActive(candidates.empty());
    Obj_ItemDetailInfo->SetActive(false);
    Label_SelectRestoreItem->SetActive(true);
    // The rows were cleared above, so the selection must not go on pointing at one of them. With
    // these three empty the restore button's handler stops early.
    Slot_SelectedItem = nullptr;
    _currentRestoreItemData = nullptr;
    _costData = nullptr;
    SystemUtil::SetButtonEnable(Btn_ItemRestoreButton, false);
    for (const ItemTableData* data : candidates) _itemSlotList.Add().SetSlot(*data, ScrollView_ItemList);
    Table_ItemList->Reposition();
    ScrollView_ItemList->ResetPosition();
}

// Shows the chosen item and looks up its price. It relies on the cost group and the ticket count
// that UpdateTicketInfo set for the current sub tab.
void RestoreEventUI::SelectRestoreItem(EventRestoreItemSlotUI& row) {
    Slot_SelectedItem = Ref<EventRestoreItemSlotUI>(&row);
    _currentRestoreItemData = row._itemTableData;
    const ItemTableData* data = _currentRestoreItemData;
    if (!data) return;
    // Hidden first and shown again only when a cost row is found, so the price of the previous
    // item is not left standing.
    _costSlot->SetActive(false);
    ItemSlot_RestoreItem->SetIcon(*data, Color{1, 1, 1, 1});
    Label_ItemName->SetText(data->GetName());
    Obj_ItemSlotEffect->SetActive(true);
    Obj_ItemDetailInfo->SetActive(true);
    Label_SelectRestoreItem->SetActive(false);
    Label_ItemClass->SetText(data->UseableClassText());
    Sprite_ItemBg->SetSpriteName(GradeSlot(data->Grade));
    _costData = nullptr;
    // The first row of the group with the item's exact grade sets the price; further rows of that
    // grade are not looked at.
    for (const RestoreTicketCostTableData* cost : RestoreTicketCostTable::SubDataList(_costGroupID)) {
        if (cost->ItemGrade != data->Grade) continue;
        _costData = cost;
        break;
    }
    if (_costData) {
        _costSlot->SetActive(true);
        _costSlot->SetSlot(*_costData, ScrollView_MaterialItemList);
    }
    // Without a cost row there is no price to show in the prompt, so nothing can be asked.
    if (IsItemTab(_mainTabIdx)) SystemUtil::SetButtonEnable(Btn_ItemRestoreButton, _itemTicketCount != 0 && _costData);
}

// Checks again what enables the button, then asks for confirmation with the price. Nothing is sent
// until the player agrees.
void RestoreEventUI::OnClick_ItemResotreBtn() {
    if (!IsItemTab(_mainTabIdx)) return;
    if (_itemTicketCount == 0) return Toast("SL_NotEnoughRestoreTicket");
    if (!Slot_SelectedItem || !_currentRestoreItemData || !_costData) return;
    // Copied into the callback by value. A reply may rebuild the list and clear the selection
    // while the prompt is open, and the confirmed request must still name the item the player was
    // asked about.
    const int32_t restoreItemTID = _currentRestoreItemData->ID;
    PopupMessageLarge::Instance->ShowItemRestorePopup(
        Slot_SelectedItem->_item, _costData->MaterialItem, _costData->MaterialCount,
        [this, restoreItemTID] { Send_C2S_Event_Restore_Item(restoreItemTID); });
}

void RestoreEventUI::OnClick_ItemDetail() {
    if (Slot_SelectedItem && Slot_SelectedItem->_item && ItemDetailInfoUI::Instance) {
        ItemDetailInfoUI::Instance->Show(Slot_SelectedItem->_item, true);
    }
}

// Tests neither ticket nor grade itself: UpdateInfo leaves a button enabled only while there is a
// ticket. The request carries no grade, so the one shown here only picks the button.
void RestoreEventUI::OnClick_Restore_Pet() {
    PopupMessageNormal::Instance->Show({.kind = PopupRequest::kConfirm,
                                        .text = GetText("SL_RestoreMD"),
                                        .confirm = [this] { Send_C2S_Event_Restore_Pet(); }});
}

void RestoreEventUI::OnClick_Restore_Transform() {
    PopupMessageNormal::Instance->Show({.kind = PopupRequest::kConfirm,
                                        .text = GetText("SL_RestoreTF"),
                                        .confirm = [this] { Send_C2S_Event_Restore_Transform(); }});
}

// Enables at most one restore button on the transform or pet tab, by the grade the server sent. On
// the item tabs it changes nothing.
void RestoreEventUI::UpdateInfo() {
    const auto offer = [this](const std::vector<Ref<Button>>& buttons, uint8_t grade) {
        // All go off first, so a button enabled for an earlier grade or ticket count does not stay
        // on.
        for (const Ref<Button>& button : buttons) SystemUtil::SetButtonEnable(button, false);
        if (_itemTicketCount <= 0) return;
        // The grade value names its button from 2 up; below that, the first.
        const size_t index = grade < 2 ? 0 : static_cast<size_t>(grade) - 2;
        // Grades 0, 1 and 2 all give button 0, and grade 3 gives button 1. With three buttons,
        // grade 5 gives index 3, which is out of range, so none is enabled.
        if (index < buttons.size()) SystemUtil::SetButtonEnable(buttons[index], true);
    };
    if (_mainTabIdx == kTransformTab) offer(Btns_TCRestore, _TransformRestoreGrade);
    if (_mainTabIdx == kMagicDollTab) offer(Btns_MDRestore, _PetResotreGrade);
}

// ---------------------------------------------------------------------------------------------------------------
// Requests and replies

void RestoreEventUI::Send_C2S_Restore_Event_Info() { Network::Send(PacketHelper::C2S_Event_Restore_Info_Send); }

void RestoreEventUI::Send_C2S_Event_Restore_ItemList() {
    Network::Request(PacketHelper::C2S_Event_Restore_ItemList_Send);
}

// Sends only the item's template ID. Which ticket stack paid, and what is left of it, comes back
// in the reply.
void RestoreEventUI::Send_C2S_Event_Restore_Item(int32_t restoreItemTID) {
    Network::Request(PacketHelper::C2S_Event_Restore_Item_Send, restoreItemTID);
}

void RestoreEventUI::Send_C2S_Event_Restore_Pet() { Network::Request(PacketHelper::C2S_Event_Restore_Pet_Send); }

void RestoreEventUI::Send_C2S_Event_Restore_Transform() { Network::Request(PacketHelper::C2S_Event_Restore_TC_Send); }

// Both grades are stored whichever tab is open, and UpdateInfo applies only the one that belongs
// to it. The other is used when its tab is opened.
void RestoreEventUI::Recv_Event_Restore_Info(uint8_t TCRestoreGrade, uint8_t PetRestoreGrade) {
    _TransformRestoreGrade = TCRestoreGrade;
    _PetResotreGrade = PetRestoreGrade;
    UpdateInfo();
}

// Replaces the whole list. IDs without a row in the item table are skipped, so the filter and the
// sort can use each pointer unchecked.
void RestoreEventUI::Recv_S2C_Event_Restore_ItemList(const std::vector<int32_t>& restoreItemList) {
    _restoreItemList.clear();
    for (const int32_t id : restoreItemList) {
        if (const ItemTableData* data = ItemTable::GetProperty(id)) _restoreItemList.push_back(data);
    }
    UpdateRestoreItemList();
}

// Sets the count outright instead of subtracting: a stack of 5 with 3 reported left becomes 3. A
// ticket that the inventory does not hold is passed over.
void RestoreEventUI::SpendTicket(const ItemPtr& ticket, int64_t countLeft) {
    if (!ticket) return;
    // The server's count holds, whatever the restore cost; an empty stack leaves the inventory.
    ticket->SetCount(countLeft);
    if (ItemInven::Instance) ItemInven::Instance->SetChangeTime();
}

void RestoreEventUI::Recv_S2C_Event_Restore_Item(uint8_t result, int32_t restoreItemTID, int64_t ticketUID,
                                                 int64_t ticketCount) {
    // A refusal changes nothing but the message, so the selection stays and the player can try
    // again.
    if (result != kEvent_Restore_Item_Result_Success) {
        ToastResult(kItemRestoreFailures, result);
        return;
    }
    _itemTicketCount = ticketCount;
    // The stack has to be updated before the tab is applied again below, because ApplyMainTab
    // resets the ticket count and reads it anew from the inventory.
    if (ItemInven::Instance) SpendTicket(ItemInven::Instance->GetItemInfoFromUID(ticketUID), ticketCount);
    // Also done before the tab is redrawn, so that the restored item is gone from the new rows.
    // Every entry with this template ID is removed.
    std::erase_if(_restoreItemList, [&](const ItemTableData* data) { return data->ID == restoreItemTID; });
    // Back to the first sub tab of the same main tab, with nothing selected.
    _mainTabIdx = -1;
    // The same main tab is still on, so the tab bar must forget it first for OnChange to treat it
    // as new and run ApplyMainTab again.
    _tabs.Forget();
    _tabs.OnChange();
    Toast("kEvent_Restore_Item_Result_Success");
}

// The middle value is not used; the ticket is found through the global parameter that holds its
// template ID.
void RestoreEventUI::Recv_S2C_Event_Restore_Pet(uint8_t result, int64_t, int64_t ticketCount) {
    AfterCompanionRestore(result, "EventRestoreItemTID_MD", ticketCount);
}

void RestoreEventUI::Recv_S2C_Event_Restore_Transform(uint8_t result, int64_t, int64_t ticketCount) {
    AfterCompanionRestore(result, "EventRestoreItemTID_Transporm", ticketCount);
}

// Shared by the pet and the transform reply. Both are judged by the pet's result codes, so the two
// messages have to use the same numbers.
void RestoreEventUI::AfterCompanionRestore(uint8_t result, std::string_view ticketParameter, int64_t ticketCount) {
    if (result != kEvent_Restore_Pet_Result_Success) {
        ToastResult(kCompanionRestoreFailures, result);
        return;
    }
    _itemTicketCount = ticketCount;
    // The card or doll itself arrives in the companion inventory's own notices.
    if (ItemInven::Instance) {
        SpendTicket(ItemInven::Instance->GetItemInfoFromTableID(GlobalTable::Note(ticketParameter)), ticketCount);
    }
    // No tab is applied again here, unlike after an item restore, so the label has to be written
    // directly.
    Label_TicketCount->SetText(std::to_string(_itemTicketCount));
    // Asks for the grades again after the restore. The buttons follow when that reply reaches
    // UpdateInfo, which then also sees the new ticket count.
    Send_C2S_Restore_Event_Info();
}

}  // namespace vosk
