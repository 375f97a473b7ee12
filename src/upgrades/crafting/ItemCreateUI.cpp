/*
 * Runs the crafting window, from picking a recipe to showing the server's results. ShowMainTab
 * opens a sub tab, ShowSubTab fills the recipe list, and a row's toggle calls SelectCreateItem,
 * which fills the detail panel and the material rows. These share `_currentCreateItemData`,
 * `_currentSlot` and `_createCount`; the slider, keypad and max button change the count and redraw
 * the materials. Crafting takes two steps: OnClick_CreateItem checks the conditions and loads the
 * hammer scene, and Send_ItemCreate sends the request. Recv_S2C_Item_Create then opens the result
 * window and refreshes the panel.
 */
#include "upgrades/crafting/ItemCreateUI.h"

#include <algorithm>
#include <cmath>

#include "items/data/ClientItemInfo.h"
#include "items/data/ItemAtlas.h"
#include "items/data/ItemTable.h"
#include "items/detail/ItemDetailInfoUI.h"
#include "items/inventory/ItemInven.h"
#include "items/search/PopupItemSearchList.h"
#include "items/search/PopupItemSubstituteList.h"
#include "items/slot/ItemSlotUI.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/keypad/KeypadPublic.h"
#include "ui/keypad/NumberPadUI.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Messages.h"
#include "upgrades/crafting/ItemCreateResultUI.h"
#include "upgrades/crafting/ItemCreateTables.h"
#include "widgets/InputField.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Slider.h"
#include "widgets/Sprite.h"
#include "widgets/TableLayout.h"
#include "widgets/Toggle.h"
#include "wire/UpgradeMessages.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

constexpr char kNoPeriod[] = "0000-00-00 00:00";

std::shared_ptr<ClientItemInfo> DisplayItem(int32_t tableID, int64_t count) {
    return ClientItemInfo::ForDisplay(tableID, count);
}

void ShowItemDetail(const std::shared_ptr<ClientItemInfo>& item) {
    if (item) ItemDetailInfoUI::Instance->ShowWithExchange(item);
}

// Shared by the material rows and the detail panel. The background sprite is chosen by name from
// the grade, so grade 3 needs a sprite called "Slot_Grade_3".
void ShowProduct(Sprite& background, Sprite& icon, Label& name, const ItemTableData& row) {
    icon.SetSprite(GetItemSubTypeAtlas(row), row.IconID);
    background.SetSpriteName(Format("Slot_Grade_{0}", row.Grade));
    name.SetText(row.GetName());
}

}  // namespace

// A sub tab.

void ItemCreateSubTabUI::Declare(ClassInfo& type) { VOSK_FIELDS(_toggle, Label_Normal, Label_Select); }

void ItemCreateSubTabUI::SetTab(const ItemCreateSubTabTableData& row) {
    // Keeps a pointer, not a copy, so the table row must outlive the tab. ShowSubTab reads the
    // row's ID from it to find the recipes.
    _tableData = &row;
    Label_Normal->SetText(row.Name);
    Label_Select->SetText(row.Name);
}

// A recipe row.

void ItemCreateListSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Toggle_Slot, ItemSlot, Label_ItemName, Label_Job);
    VOSK_METHODS(OnClick_ThisSlot);
}

// Fills the row from a recipe and keeps a pointer to it, which SelectCreateItem later takes as the
// current recipe. When the product has no entry in the item table, the name and class texts are
// emptied instead of keeping older ones.
void ItemCreateListSlotUI::SetSlot(const ItemCreateTableData& tableData, ScrollView* scrollView) {
    _tableData = &tableData;
    _itemTableData = ItemTable::GetProperty(tableData.ItemTID);
    _item = DisplayItem(tableData.ItemTID, tableData.ItemCount);
    ItemSlot->SetSlotInfo(_item, scrollView);
    ItemSlot->SetItemSlotUIType(ItemSlotUI::kItemCreate);
    ItemSlot->SetButtonClickEvent(&OnClick_DetailInfo);
    ItemSlot->SetButton();
    Label_ItemName->SetText(_itemTableData ? _itemTableData->GetName() : std::string());
    Label_Job->SetText(_itemTableData ? _itemTableData->UseableClassText() : std::string());
    Toggle_Slot->ResetSilently();
}

void ItemCreateListSlotUI::OnClick_ThisSlot() {
    // Acts only while the toggle is on, so switching a row off does not select its recipe.
    if (Toggle_Slot->Value() && ItemCreateUI::Instance) ItemCreateUI::Instance->SelectCreateItem(this);
}

void ItemCreateListSlotUI::OnClick_DetailInfo(ItemSlotUI& slot) { ShowItemDetail(slot._item); }

// A material row.

void ItemCreateMaterialSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Sprite_ItemBg, Sprite_ItemIcon, Label_ItemName, Label_ItemCount, Btn_ReplaceItem);
    VOSK_METHODS(OnClick_ReplaceItem, OnClickItemDetail);
}

// Shows one material, using the alternative at `srcIdx` in its `ItemTableID` list. `_item` and
// `_srcIdx` change together and only for an index in range whose template exists; otherwise the
// row keeps its earlier choice. `createCount` is the number of crafts, not of items.
void ItemCreateMaterialSlotUI::SetSlot(const ItemCreateMaterialItem& materialItem, int32_t createCount,
                                       ScrollView* scrollView, uint8_t srcIdx) {
    TableData = &materialItem;
    (void)scrollView;  // drags inside a list's rows scroll it anyway
    if (srcIdx < materialItem.ItemTableID.size() && ItemTable::GetProperty(materialItem.ItemTableID[srcIdx])) {
        _item = DisplayItem(materialItem.ItemTableID[srcIdx], 1);
        _srcIdx = srcIdx;
        Draw(createCount);
    }
    // The replace button appears only when there is something to choose from: the default template
    // plus at least one alternative.
    Btn_ReplaceItem->SetActive(materialItem.ItemTableID.size() > 1);
}

// Redraws for a new number of crafts while keeping the alternative the player chose. Does nothing
// before SetSlot has given the row a material.
void ItemCreateMaterialSlotUI::UpdateInfo(int32_t count) {
    if (!TableData) return;
    Draw(count);
    Btn_ReplaceItem->SetActive(TableData->ItemTableID.size() > 1);
}

void ItemCreateMaterialSlotUI::Draw(int32_t count) {
    if (_srcIdx >= TableData->ItemTableID.size()) return;
    const ItemTableData* row = ItemTable::GetProperty(TableData->ItemTableID[_srcIdx]);
    // A template that does not exist keeps what the row showed.
    if (!row) return;
    ShowProduct(*Sprite_ItemBg, *Sprite_ItemIcon, *Label_ItemName, *row);
    // These members outlive the drawing: MaxAffordable reads `itemHaveCount`, OnClick_CreateItem
    // reads `IsMaterialHave`, and the substitute popup is given `materialCount`. They are as fresh
    // as the last Draw.
    itemHaveCount = ItemInven::Instance->GetMaterialItemCount(row->ID);
    // Widened to 64 bits before multiplying, so a large amount times the craft count cannot
    // overflow. With 5 per craft and 3 crafts the need is 15; owning 12 turns the text red and
    // leaves `IsMaterialHave` false.
    materialCount = int64_t{TableData->ItemTableCount} * count;
    const std::string text = Format("{0}/{1}", FormatAmount(itemHaveCount), FormatAmount(materialCount));
    Label_ItemCount->SetText(itemHaveCount < materialCount ? Format("[ff0000]{0}[-]", text) : text);
    IsMaterialHave = itemHaveCount >= materialCount;
}

void ItemCreateMaterialSlotUI::OnClick_ReplaceItem() {
    if (!TableData) return;
    const std::vector<int32_t> ids = TableData->ItemTableID;
    if (ids.size() < 2) return;
    PopupItemSubstituteList::Instance->Show(PopupItemSubstituteList::Type::ItemCreate, ids, materialCount);
    // The choice comes back later as an index into `ids`, the same order as `ItemTableID`. The Ref
    // to this row is tested first, since the callback outlasts this call.
    PopupItemSubstituteList::Instance->_actionItemCreate = [self = Ref(this)](uint8_t srcIdx) {
        if (self) self->ReplaceMaterialItem(srcIdx);
    };
}

// Goes through SetSlot with the window's current craft count, so the need shown for the substitute
// covers the whole batch and not just one craft.
void ItemCreateMaterialSlotUI::ReplaceMaterialItem(uint8_t srcIdx) {
    if (TableData) SetSlot(*TableData, ItemCreateUI::Instance->_createCount, nullptr, srcIdx);
}

void ItemCreateMaterialSlotUI::OnClickItemDetail() { ShowItemDetail(_item); }

// The window.

void ItemCreateUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Toggle_MainTab, SubTabs, _keyPad, Obj_KeyPad, Obj_SelectItemInfo, ScrollView_ItemList,
                ScrollView_Material, Table_ItemList, Table_Material, Res_ItemCreateListSlotUI,
                Res_ItemCreateMaterialSlotUI, SL_FailTip, Label_Guide, Label_NoneSearchResult, Label_SearchResult,
                Label_Count, Label_MinCount, Label_MaxCount, Label_Period, Label_Level, Label_Limit, Label_ItemName,
                Label_ItemCount, Sprite_ItemBg, Sprite_ItemIcon, Slider_Count, Input_Search, Btn_CreateItem,
                Obj_StartEffect);
    VOSK_METHODS(OnClick_Btn_Close, OnChange_MainTab, OnChange_SubTab, OnChangeSlider, OnClickNumberPad,
                 OnClickCountMax, OnClickCountMaxOfNumPad, OnClick_CreateItem, OnClick_ItemCreateFailRewardInfo,
                 OnSubmitSearch, OnClick_ItemDetail);
}

void ItemCreateUI::ShowSlotDetail(ItemSlotUI& slot) { ItemDetailInfoUI::Instance->ShowWithExchange(slot._item); }

void ItemCreateUI::OnCreate() {
    Instance = this;
    _itemList.Bind(Res_ItemCreateListSlotUI, Table_ItemList->Object());
    _materialItemList.Bind(Res_ItemCreateMaterialSlotUI, Table_Material->Object());
    _mainTabs.Bind(
        Toggle_MainTab, [this](int tab) { ShowMainTab(tab); }, TabBar::Pick::kLastOn);
    std::vector<Ref<Toggle>> subToggles;
    for (const Ref<ItemCreateSubTabUI>& tab : SubTabs) subToggles.push_back(tab->_toggle);
    _subTabBar.Bind(
        subToggles, [this](int tab) { ShowSubTab(tab); }, TabBar::Pick::kLastOn);
    // The window starts hidden, after its lists and tab bars are bound; Show brings it up.
    SetActive(false);
    Obj_KeyPad->SetActive(false);
}

void ItemCreateUI::OnStart() {
    VOSK_HANDLE(S2C_Item_Create);
    VOSK_HANDLE(S2C_Item_Create_LimitCreateCount);
    Label_Count->SetText("1");
    const auto& tabs = ItemCreateMainTabTable::TableList();
    for (size_t i = 0; i < Toggle_MainTab.size(); ++i) {
        // Toggles without a table row are hidden: with four toggles and three rows the fourth
        // goes. Table rows beyond the last toggle get no tab.
        const bool shown = i < tabs.size();
        Toggle_MainTab[i]->Object().SetActive(shown);
        if (!shown) continue;
        for (Label* label : Toggle_MainTab[i]->Object().GetAllInChildren<Label>()) label->SetText(tabs[i].Name);
    }
}

void ItemCreateUI::Show() {
    // The window comes up before the tabs are opened, because ShowSubTab refuses a sub tab that is
    // not active in the hierarchy.
    WindowUI::Show();
    BeginFullScreen();
    Obj_KeyPad->SetActive(false);
    if (ItemCreateResultUI::Instance) ItemCreateResultUI::Instance->Hide();
    if (ItemCreateFailedReturnUI::Instance) ItemCreateFailedReturnUI::Instance->Hide();
    // Every opening starts again from the first tab, with its sub tabs and list rebuilt.
    _mainTab = -1;
    // ShowMainTab ignores a tab equal to `_mainTab`, so the -1 set just before is what lets the
    // first tab be rebuilt when it was already the open one.
    _mainTabs.Open(0);
    // The recipe is cleared here because the tab change drops only the selected row; without this,
    // the recipe of the last visit would still be current.
    _currentCreateItemData = nullptr;
    _currentSlot = nullptr;
    Obj_SelectItemInfo->SetActive(false);
    Obj_StartEffect->SetActive(false);
}

void ItemCreateUI::Hide() {
    Obj_StartEffect->SetActive(false);
    WindowUI::Hide();
    EndFullScreen();
}

void ItemCreateUI::OnUpdate() {
    // Filling a list only raises a flag, and the layout and scroll reset happen here on the next
    // update. `std::exchange` reads and lowers the flag in one step, so several changes before an
    // update cost one layout.
    if (std::exchange(_repositionTable, false)) {
        Table_ItemList->Reposition();
        ScrollView_ItemList->ResetPosition();
    }
    if (std::exchange(_isReposition_MaterialList, false)) {
        Table_Material->Reposition();
        ScrollView_Material->ResetPosition();
    }
}

void ItemCreateUI::ShowMainTab(int tab) {
    if (tab < 0 || tab == _mainTab) return;
    _mainTab = tab;
    // `MainGroup` counts from 1 and tabs from 0, so tab 0 takes the sub tabs of group 1.
    const auto rows = ItemCreateSubTabTable::SubTabList(tab + 1);
    for (size_t k = 0; k < SubTabs.size(); ++k) {
        // The sub tabs must be switched on and given their rows before one is opened, as
        // ShowSubTab checks both. Sub tabs left without a row are hidden.
        SubTabs[k]->Object().SetActive(k < rows.size());
        if (k < rows.size()) SubTabs[k]->SetTab(*rows[k]);
    }
    // Sub tab 0 of the new main tab has the same index as sub tab 0 of the old one; -1 keeps
    // ShowSubTab from taking it for the one already open.
    _subTab = -1;
    _subTabBar.Open(0);
}

// `_currentSlot` refers to one of the rows being removed, so it is reset with them.
// `_currentCreateItemData` points to table data and is left alone.
void ItemCreateUI::ClearList() {
    _itemList.Clear();
    _currentSlot = nullptr;
}

void ItemCreateUI::ShowSubTab(int tab) {
    // Rejects a negative index, the sub tab already open, an index past the last sub tab and one
    // that is hidden. The range test has to come before `SubTabs[tab]` is read.
    if (tab < 0 || tab == _subTab || tab >= std::ssize(SubTabs) || !SubTabs[tab]->Object().IsActiveInHierarchy())
        return;
    const ItemCreateSubTabTableData* row = SubTabs[tab]->_tableData;
    if (!row) return;
    _subTab = tab;
    Label_Count->SetText("");
    ClearList();
    for (const ItemCreateTableData* recipe : ItemCreateTable::GetItemList(row->ID)) {
        // Recipes not marked `IsShow` are left out here, as they are in the search results of
        // SetSerchID.
        if (recipe->IsShow) _itemList.Add().SetSlot(*recipe, ScrollView_ItemList);
    }
    Obj_SelectItemInfo->SetActive(false);
    Label_NoneSearchResult->Object().SetActive(false);
    Label_SearchResult->Object().SetActive(false);
    Label_Guide->Object().SetActive(true);
    _repositionTable = true;
}

// Makes a row's recipe the current one; a null slot clears the selection. The count goes back to 1
// before the panel is filled, because the material rows are built with it, and SetUISliderCount
// then puts the slider and label in line with that 1.
void ItemCreateUI::SelectCreateItem(ItemCreateListSlotUI* slot) {
    _currentSlot = slot;
    _currentCreateItemData = slot ? slot->_tableData : nullptr;
    if (_currentCreateItemData) {
        _createCount = 1;
        UpdateCreateItemInfo(true);
        SetUISliderCount(kMax_ItemCreateCount);
    }
    Label_SearchResult->Object().SetActive(false);
}

void ItemCreateUI::SetVisible_Obj_SelectItemInfo(bool visible) { Obj_SelectItemInfo->SetActive(visible); }

// Fills the detail panel from the current recipe. `rebuildMaterials` is true for a newly selected
// recipe, whose material rows start on their default templates, and false after a craft, when the
// rows keep the chosen substitutes and only their amounts are redrawn.
void ItemCreateUI::UpdateCreateItemInfo(bool rebuildMaterials) {
    const ItemCreateTableData* recipe = _currentCreateItemData;
    if (!recipe) return;
    SetVisible_Obj_SelectItemInfo(true);
    // A recipe can be current with no row selected, since ClearList resets only the row. The
    // details below are then left as they are.
    if (!_currentSlot) return;
    Label_ItemCount->SetText(recipe->ItemCount != 1 ? Format("{0}", recipe->ItemCount) : "");
    Label_ItemCount->Object().SetActive(recipe->ItemCount != 1);
    Label_Guide->Object().SetActive(false);

    // Only the start time decides, by exact text comparison; the end time is just displayed.
    const bool hasPeriod = recipe->CreateStartTime != kNoPeriod;
    Label_Period->Object().SetActive(hasPeriod);
    if (hasPeriod)
        Label_Period->SetText(GetText("Label_ItemCreateTime", recipe->CreateStartTime, recipe->CreateEndTime));

    // The limit label stays hidden until Recv_S2C_Item_Create_LimitCreateCount brings the number
    // used so far. Since this runs after a craft as well, the number is asked for again then.
    Label_Limit->Object().SetActive(false);
    if (recipe->CreateLimitCount > 0) Network::Send(PacketHelper::C2S_Item_Create_LimitCreateCount_Send, recipe->ID);

    if (const ItemTableData* product = ItemTable::GetProperty(recipe->ItemTID))
        ShowProduct(*Sprite_ItemBg, *Sprite_ItemIcon, *Label_ItemName, *product);

    // A bound of -1 is open, giving four cases: no text, a maximum only, a minimum only, or a
    // range. With -1 and 40 only the upper limit is named.
    const int32_t min = recipe->CreateLevelMin, max = recipe->CreateLevelMax;
    if (min == -1 && max == -1) {
        Label_Level->SetText("");
    } else if (min == -1) {
        Label_Level->SetText(GetText("Create_Limit_LevelMaxInformation", max));
    } else if (max == -1) {
        Label_Level->SetText(GetText("Create_Limit_LevelMinInformation", min));
    } else {
        Label_Level->SetText(GetText("Create_Limit_LevelInformation", min, max));
    }

    SL_FailTip->Object().SetActive(recipe->CreateRate != recipe->Seed);
    Btn_CreateItem->SetActive(true);

    if (rebuildMaterials) {
        _materialItemList.Clear();
        for (const ItemCreateMaterialItem& material : recipe->MaterialItemList)
            _materialItemList.Add().SetSlot(material, _createCount, ScrollView_Material, 0);
    } else {
        RefreshMaterials();
    }
    _isReposition_MaterialList = true;
}

void ItemCreateUI::RefreshMaterials() {
    for (const Ref<ItemCreateMaterialSlotUI>& row : _materialItemList) row->UpdateInfo(_createCount);
}

// Sets the upper limit of crafts and shows the lowest position. It does not touch `_createCount`,
// so the caller must already have set that to 1.
void ItemCreateUI::SetUISliderCount(int32_t max) {
    _createMaxCount = max;
    Label_MinCount->SetText("1");
    Label_MaxCount->SetText(Format("{0}", max));
    Label_Count->SetText("1");
    Slider_Count->SetValue(0);
}

void ItemCreateUI::ShowCount() { Label_Count->SetText(Format("{0}", _createCount)); }

void ItemCreateUI::OnChangeSlider() {
    if (!_currentCreateItemData) return;
    // Maps the slider's 0 to 1 onto 1 to the maximum. With a maximum of 30, 0 gives 1, 0.5 gives
    // floor(14.5) + 1 = 15, and 1 gives 30.
    _createCount = static_cast<int32_t>(std::floor(Slider_Count->Value() * (_createMaxCount - 1))) + 1;
    ShowCount();
    RefreshMaterials();
}

void ItemCreateUI::OnClickNumberPad() {
    if (!_currentSlot || !_currentSlot->_item) return;
    Obj_KeyPad->SetActive(true);
    _keyPad->Show(
        _currentSlot->_item->Count(), [this](int32_t n) { SetItemCount(n); }, nullptr, 0, _createMaxCount);
    _keyPad->SetMaxKeyAction([this] { OnClickCountMaxOfNumPad(); });
}

void ItemCreateUI::SetItemCount(int32_t count) {
    // The keypad is opened with 0 as a bound, but a batch has at least one craft, so 0 becomes 1.
    // The inner `std::max` keeps the upper bound from falling below the lower one, which
    // `std::clamp` requires.
    _createCount = std::clamp(count, 1, std::max(_createMaxCount, 1));
    ShowCount();
    // Places 1 at the left end and the maximum at the right; 15 of 30 gives 14 / 29, about 0.48. A
    // maximum of 1 would divide by zero, hence the separate case.
    Slider_Count->SetValue(_createMaxCount > 1 ? float(_createCount - 1) / float(_createMaxCount - 1) : 0.f);
    RefreshMaterials();
}

// Finds the largest batch the materials cover: the smallest whole quotient of owned by needed,
// capped at `_createMaxCount`. Owning 25 and 60 of materials that need 10 and 12 each allows 2 and
// 5, so the answer is 2. It never goes below 1, even when a material is missing;
// OnClick_CreateItem is what refuses such a craft.
int32_t ItemCreateUI::MaxAffordable() const {
    int32_t amount = _createMaxCount;
    for (const Ref<ItemCreateMaterialSlotUI>& row : _materialItemList) {
        const int64_t perCraft = row->TableData ? row->TableData->ItemTableCount : 0;
        int64_t allowed = 1;
        if (row->itemHaveCount >= 1 && perCraft > 0) allowed = std::max<int64_t>(row->itemHaveCount / perCraft, 1);
        // The minimum is taken in 64 bits and cannot exceed `amount`, so the cast back to 32 bits
        // loses nothing.
        amount = static_cast<int32_t>(std::min<int64_t>(amount, allowed));
    }
    return std::max(amount, 1);
}

void ItemCreateUI::OnClickCountMax() {
    if (!_currentCreateItemData) return;
    _createCount = MaxAffordable();
    ShowCount();
    // Divides by the full maximum, unlike SetItemCount, and cuts to three decimals. The result
    // still leads back to the same count in OnChangeSlider: 10 of 30 gives 0.333, and floor(0.333
    // * 29) + 1 is 10.
    Slider_Count->SetValue(std::floor(float(_createCount) / float(_createMaxCount) * 1000) / 1000);
    RefreshMaterials();
}

void ItemCreateUI::OnClickCountMaxOfNumPad() {
    OnClickCountMax();
    // An open keypad holds its own number, so it is given the new count as well.
    if (_keyPad->IsActive()) _keyPad->SetNumber(_createCount);
}

// Checks a craft and starts the hammer scene; the request itself goes out in Send_ItemCreate. Each
// failed check shows a message and returns before the button is hidden, so the player can try
// again. A click while the scene plays is ignored.
void ItemCreateUI::OnClick_CreateItem() {
    if (WorldManager::Instance && WorldManager::Instance->IsHammerScenePlay()) return;
    const ItemCreateTableData* recipe = _currentCreateItemData;
    if (!recipe) return;
    const ItemTableData* product = ItemTable::GetProperty(recipe->ItemTID);
    if (!product) return;
    for (const Ref<ItemCreateMaterialSlotUI>& row : _materialItemList) {
        if (!row->IsMaterialHave) return Toast("kItem_Create_Result_NotEnoughMaterialItem");
    }
    const int32_t level = MyCharacterInfo::Instance->_characterInfo._chrLevel;
    if ((recipe->CreateLevelMin != -1 && level < recipe->CreateLevelMin) ||
        (recipe->CreateLevelMax != -1 && level > recipe->CreateLevelMax))
        return Toast("NoticeMessage_Create_LevelOver");
    const ItemInven& inven = *ItemInven::Instance;
    const int size = MyCharacterInfo::Instance->_characterInfo._itemInvenSize;
    // A stackable product fits if the player already owns some or has one free slot. Any other
    // product needs a slot per craft: with 100 slots and 98 items, 2 crafts pass and 3 are
    // refused.
    const bool hasRoom = product->IsStack ? inven.GetItemInfoFromTableID(product->ID) || inven.CurrentItemCount() < size
                                          : size >= inven.CurrentItemCount() + _createCount;
    if (!hasRoom) return Toast("kItem_Create_Result_InventoryFull");
    if (recipe->CreateLimitCount > 0 && _limitCreateItemCount >= recipe->CreateLimitCount)
        return Toast("kItem_Create_Result_CreateCountOver");
    // The button stays hidden from here until OnClick_CreateItemCancel, a craft reply or a fresh
    // fill of the panel shows it again.
    Btn_CreateItem->SetActive(false);
    if (WorldManager::Instance) WorldManager::Instance->HammerSceneLoad();
}

void ItemCreateUI::OnClick_CreateItemCancel() { Btn_CreateItem->SetActive(true); }

void ItemCreateUI::Send_ItemCreate() {
    if (!_currentCreateItemData) return;
    isItemCreate = true;
    // One entry per material row, in the recipe's material order. Each is a position in that
    // material's `ItemTableID`, not an item ID, so 0 means the default template.
    std::vector<uint8_t> materialIdxs;
    for (const Ref<ItemCreateMaterialSlotUI>& row : _materialItemList) materialIdxs.push_back(row->_srcIdx);
    Network::Request(PacketHelper::C2S_Item_Create_Send, _currentCreateItemData->ID, _createCount, materialIdxs);
}

void ItemCreateUI::Recv_S2C_Item_Create(int32_t tableID, const std::vector<int16_t>& createResult) {
    // The pending flag and the button are restored before the reply is examined, so a reply that
    // shows nothing still ends the wait.
    isItemCreate = false;
    Btn_CreateItem->SetActive(true);
    const ItemCreateTableData* recipe = ItemCreateTable::GetProperty(tableID);
    // A reply about a recipe that the client does not know shows nothing.
    if (!recipe || createResult.empty()) return;
    // Keeps at most `kMax_ItemCreateCount` results; of 35, the first 30 stay.
    _itemCreateResults.assign(createResult.begin(),
                              createResult.begin() + std::min<size_t>(createResult.size(), kMax_ItemCreateCount));
    _currentCreateItemData = recipe;
    ItemCreateResultUI::Instance->Show();
    // Passing false keeps the substitutes the player picked while the owned amounts are read
    // again.
    UpdateCreateItemInfo(false);
}

void ItemCreateUI::Recv_S2C_Item_Create_LimitCreateCount(int32_t tableID, int32_t createCount) {
    _limitCreateItemCount = createCount;
    const ItemCreateTableData* recipe = _currentCreateItemData;
    // The player may have moved to another recipe before the reply came, so the label is shown
    // only if the reply's ID matches the current recipe and that recipe has a limit.
    if (!recipe || recipe->ID != tableID || recipe->CreateLimitCount <= 0) {
        Label_Limit->Object().SetActive(false);
        return;
    }
    // Only server and account limits have a text here. For the other limit types the key is null
    // and the label stays hidden.
    const char* key = recipe->LimitType == kItemCreateLimitType_Server    ? "Label_ServerItemCreateLimitCount"
                      : recipe->LimitType == kItemCreateLimitType_Account ? "kItemCreateLimitType_Account"
                                                                          : nullptr;
    Label_Limit->Object().SetActive(key != nullptr);
    if (key) Label_Limit->SetText(GetText(key, createCount, recipe->CreateLimitCount));
}

void ItemCreateUI::OnClick_ItemCreateFailRewardInfo() {
    const ItemCreateTableData* recipe = _currentCreateItemData;
    if (!recipe) return;
    // A recipe with refunds opens the list of them; one without gets a plain message instead of an
    // empty list.
    if (!recipe->RefundItemList.empty()) return ItemCreateFailedReturnUI::Instance->ShowUI(*recipe);
    PopupMessageNormal::Instance->Show(
        {.title = "",
         .text = GetText("Msg_ItemCreateFailRewardTip_1") + "\n" + GetText("Msg_ItemCreateFailRewardTip_3")});
}

void ItemCreateUI::OnClick_ItemDetail() {
    if (_currentCreateItemData && _currentSlot) ShowItemDetail(_currentSlot->_item);
}

void ItemCreateUI::OnSubmitSearch() {
    PopupItemSearchList::Instance->Show(Input_Search->Text(), PopupItemSearchList::Type::ItemCreate, 0);
}

// Replaces the list with the shown recipes that make one product. `id` is the product's template
// ID, not a recipe's, so several rows can result.
void ItemCreateUI::SetSerchID(int32_t id, const std::string&) {
    Input_Search->SetText("");
    ClearList();
    bool any = false;
    for (const ItemCreateTableData* recipe : ItemCreateTable::GetItemListByItemTID(id)) {
        if (!recipe->IsShow) continue;
        _itemList.Add().SetSlot(*recipe, ScrollView_ItemList);
        any = true;
    }
    // With matches the detail panel is closed, as its row has just been removed; with none the
    // panel stays as it was.
    Obj_SelectItemInfo->SetActive(any ? false : Obj_SelectItemInfo->IsActive());
    Label_NoneSearchResult->Object().SetActive(!any);
    Label_Guide->Object().SetActive(any);
    const ItemTableData* product = ItemTable::GetProperty(id);
    Label_SearchResult->Object().SetActive(product != nullptr);
    if (product) Label_SearchResult->SetText(GetText("Create_Guide_SearchInformation", product->GetName()));
    _repositionTable = true;
}

}  // namespace vosk
