/*
 * Drives the enchant window in two modes: one item with one stone, or several rows sharing a stack
 * of stones. Clicks on the inventory list fill the slots of the current mode, and the list,
 * button, labels and preview are then worked out again from those slots. Starting sends a request,
 * and the reply handlers write the returned records into the inventory's items, update the stone
 * and show the outcome. _isShowResult locks the window while multiple results are on show, and
 * OnFixedUpdate brings the slots back in line when the inventory changes.
 */
#include "upgrades/enchant/ItemEnchantUI.h"

#include "combat/settings/NearByTargetSettingUI.h"
#include "combat/skills/SkillTable.h"
#include "engine/animation/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/Format.h"
#include "foundation/sdk/AttributionManager.h"
#include "foundation/sdk/PlatformSdkManager.h"
#include "foundation/tables/GlobalTable.h"
#include "foundation/util/EnumToString.h"
#include "foundation/util/SystemUtil.h"
#include "items/data/ItemTable.h"
#include "items/data/StringManager.h"
#include "items/inventory/ItemInven.h"
#include "items/slot/ItemSlotUI.h"
#include "items/slot/SelectSlotNameUI.h"
#include "network/ConnectUI.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "platform/Application.h"
#include "ui/notices/WaitUI.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/settings/GuideAddressTable.h"
#include "ui/shared/Messages.h"
#include "ui/shell/TopInfoUI.h"
#include "upgrades/collection/ItemCollection.h"
#include "upgrades/enchant/EnchantResults.h"
#include "upgrades/enchant/EnchantTables.h"
#include "upgrades/enchant/ItemEnchantResultUI.h"
#include "upgrades/enchant/ItemEnchantSlotUI.h"
#include "upgrades/gems/GemStoneEnchantOptionSlotUI.h"
#include "upgrades/shared/EnchantPreview.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/TableLayout.h"
#include "widgets/Toggle.h"
#include "wire/UpgradeMessages.h"

namespace vosk {
namespace {

constexpr std::string_view kStartClip = "EnchantUI_Start";
// Hide stops both routines by these names; the second name also tells it whether a result display
// is still running.
constexpr std::string_view kStartRoutine = "EnchantStart", kResultRoutine = "ShowMultipleResult";

// Read by the default branch of Recv_S2C_Item_Enchant, for replies that leave the item as it was.
// Two lock results share one text.
constexpr ResultText kReplyToasts[] = {
    {kItem_Enchant_Result_Lock, "kItem_Enchant_Result_IsLock"},
    {kItem_Enchant_Result_IsLock, "kItem_Enchant_Result_IsLock"},
    {kItem_Enchant_Result_CantCurse, "kItem_Enchant_Result_CantCurse"},
    {kItem_Enchant_Result_DontEnchant, "Enchant_ConditionCheck_NoMoreEnchant"},
    {kItem_Enchant_Result_NotSameAttribute, "kItem_Enchant_Result_NotSameAttribute"},
    {kItem_Enchant_Result_AttributeMax, "kItem_Enchant_Result_AttributeMax"},
    {kItem_Enchant_Result_CantEnchantNotFoundEquipItem, "kItem_Enchant_Result_CantEnchantNotFoundEquipItem"},
    {kItem_Enchant_Result_DontChange_NotAttributeItem, "kItem_Enchant_Result_DontChange_NotAttributeItem"},
    {kItem_Enchant_Result_DontChange_SameAttribute, "kItem_Enchant_Result_DontChange_SameAttribute"},
    {kItem_Enchant_Result_NotEnoughCostItem, "kItem_GemStoneEnchant_Result_DontHaveCostItem"},
};

bool IsStoneTemplate(const ItemTableData& data) {
    return data.ItemSubType == kItem_EnchantStone || data.ItemSubType == kItem_AttributeChange;
}

// Gem stones have to be ruled out by name here, as the equipment test alone does not exclude them.
bool IsEnchantable(const ItemTableData& data) { return data.IsEquipment() && !data.IsGemStone(); }

// Null stands for an empty slot as well as for an item without a template, so callers that must
// tell the two apart look at _item too.
const ItemTableData* DataOf(const ItemSlotUI& slot) { return slot._item ? slot._item->TableData() : nullptr; }

// The attribute is the value of the stone's weapon attribute option; 0 means that it has no such
// option.
int32_t StoneAttribute(const ItemTableData& stone) {
    const OptionInfo* option = stone.GetOptionInfo(eOption_WeaponAttribute);
    return option ? option->OptionValue : 0;
}

void ReportEnchant(const ItemTableData& data) {
    AttributionManager* attribution = AttributionManager::Instance.Get();
    if (!attribution) return;
    if (data.IsWeapon()) attribution->Event_EnchantWeapon();
    if (data.IsArmor()) attribution->Event_EnchantArmor();
    if (data.IsAccesorry()) attribution->Event_EnchantAccessory();
}

void ReportBroken(const ItemTableData& data) {
    AttributionManager* attribution = AttributionManager::Instance.Get();
    // Losses are reported from grade 5 upwards: a broken grade 4 item sends no event, though its
    // enchant attempt was still reported.
    if (!attribution || data.Grade < 5) return;
    if (data.IsWeapon()) attribution->Event_WeaponBroken();
    if (data.IsArmor()) attribution->Event_ArmorBroken();
    if (data.IsAccesorry()) attribution->Event_AccessoryBroken();
}

void RecheckCollections() {
    if (ItemCollection::Instance) ItemCollection::Instance->EqualItemCheckInInven({});
}

void StampInventory() {
    if (ItemInven::Instance) ItemInven::Instance->SetChangeTime();
}

std::string OptionValueText(const OptionDiscription* row, const OptionInfo& option) {
    return StringManager::IsMagicActive(option.OptionType) ? StringManager::GetOptionMagicActiveValue(row, option)
                                                           : StringManager::GetOptionValue(row, option);
}

std::string OptionName(const OptionDiscription& row, const OptionInfo& option) {
    if (!StringManager::IsMagicActive(option.OptionType)) return row.Name;
    // For a magic active option the value is a skill's table ID, so the name comes from that
    // skill. It is left empty when the skill is unknown or has no active rate.
    const SkillTableData* skill = SkillTable::GetProperty(option.OptionValue);
    return skill && skill->GetOptionInfo(eOption_ActiveRate) ? skill->Name : std::string();
}

std::string DamageText(std::string_view key, int32_t damage) { return GetText(key, damage); }

// A grade and level without a table row count as 0 damage, so the preview can still draw its line.
int32_t AttributeDamage(int32_t grade, int32_t level) {
    const AttributeDamageTableData* row = AttributeDamageTable::GetAttributeDamage(grade, level);
    return row ? row->Damage : 0;
}

std::string DamageName(int attribute) {
    return Format("{0} {1}", EnumToString::GetAttributeName(static_cast<uint8_t>(attribute)), GetText("SL_Damage"));
}

}  // namespace

void ItemEnchantUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Toggle_Tab, Toggles_InvenTab, Obj_Single, Obj_Multiple, Obj_Succes, Obj_Fail, Obj_Start);
    VOSK_FIELDS(ItemSlot_EnchantStone, ItemSlot_EquipItem, ItemSlot_EnchantStone_Multiple, ItemSlot_EquipItem_Multiple);
    VOSK_FIELDS(ScrollView_ItemList, ScrollView_Option, Table_ItemList, Table_Option, Res_ItemSlotUI, Res_Option);
    VOSK_FIELDS(Label_EnchantTip, Label_EnchantStart_Single_Cost, Label_EnchantStart_Multiple_Cost);
    VOSK_FIELDS(Label_StoneName_Multiple, Label_StoneBeforeCount_Multiple, Label_StoneAfterCount_Multiple);
    VOSK_FIELDS(SL_EnchantStart_Multiple, Btn_EnchantStart_Single, Btn_EnchantStart_Multiple, Toggle_SkipPopup);
    VOSK_METHODS(OnChangeTab, OnToggleChange_InvenTab, OnBtnStoneSlotClick, OnBtnEquipItemSlotClick);
    VOSK_METHODS(OnBtnEnchantStartClick, OnCloseButtonClick, OnClick_Btn_ItemEnchant_Guide, DragStartEvent);
}

void ItemEnchantUI::OnCreate() {
    // Instance is set before the click handlers are installed, as the static ones reach the window
    // through it. The two lists are bound further down, before OnClick_ShowSingle, which clears
    // one and fills the other.
    Instance = this;
    SetActive(false);
    for (ItemSlotUI* slot :
         {ItemSlot_EnchantStone.Get(), ItemSlot_EquipItem.Get(), ItemSlot_EnchantStone_Multiple.Get()}) {
        slot->SetEmptySlot();
        slot->SetButton();
        slot->SetItemSlotUIType(ItemSlotUI::kItemEnchant);
        // Whatever changes their items puts them in again, which draws them.
        slot->SetEnabled(false);
    }
    ItemSlot_EnchantStone->SetButtonClickEvent([this] { OnBtnStoneSlotClick(); });
    ItemSlot_EnchantStone_Multiple->SetButtonClickEvent([this] { OnBtnStoneSlotClick(); });
    ItemSlot_EquipItem->SetButtonClickEvent([this] { OnBtnEquipItemSlotClick(); });
    for (const Ref<ItemEnchantSlotUI>& row : ItemSlot_EquipItem_Multiple) {
        row->SetEmptySlot();
        row->Slot->SetButton();
        row->Slot->SetItemSlotUIType(ItemSlotUI::kItemEnchant);
        row->Slot->SetButtonClickEvent(&OnClick_EnchantEquipSlot);
    }
    VOSK_HANDLE(S2C_Item_Enchant);
    VOSK_HANDLE(S2C_Item_Enchant_Multiple);
    _itemList.Bind(Res_ItemSlotUI, Table_ItemList->Object());
    _optionList.Bind(Res_Option, Table_Option->Object());
    Obj_Succes->SetActive(false);
    Obj_Fail->SetActive(false);
    ScrollView_ItemList->onDragStart.Set(this, [this] { DragStartEvent(); });
    _mode = kSIngle;
    OnClick_ShowSingle();
}

void ItemEnchantUI::OnStart() {
    // May be null when no child has an animation, which is why the users of _animation test it
    // first.
    _animation = Object().GetInChildren<Animation>();
    _effects.Bind(*this, _animation.Get(), *Obj_Succes, *Obj_Fail, {"EnchantUI_Success", "EnchantUI_Fail"});
    Toggle_SkipPopup->SetValue(false);
}

const ItemSlotUI& ItemEnchantUI::StoneSlot() const { return *ItemSlot_EnchantStone; }
const ItemSlotUI& ItemEnchantUI::EquipSlot() const { return *ItemSlot_EquipItem; }
const ItemSlotUI& ItemEnchantUI::MultipleStoneSlot() const { return *ItemSlot_EnchantStone_Multiple; }
// An index past the last row throws, because at() checks the range.
ItemEnchantSlotUI& ItemEnchantUI::Row(size_t index) const { return *ItemSlot_EquipItem_Multiple.at(index); }

// ---- Opening, closing and modes ----

void ItemEnchantUI::Show() {
    WindowUI::Show();
    if (TopInfoUI::Instance) TopInfoUI::Instance->ShowItemEnchantUI();
    if (ItemInven::Instance) ItemInven::Instance->AllClearNew();
    SetActive(true);
    // Both single slots empty means that there is nothing to start, so the current mode's button
    // begins disabled.
    if (!ItemSlot_EnchantStone->_item && !ItemSlot_EquipItem->_item) {
        SystemUtil::SetButtonEnable(_mode == kMultiple ? Btn_EnchantStart_Multiple : Btn_EnchantStart_Single, false);
    }
    // -1 matches no tab, so OnToggleChange_InvenTab below gets past its test for an unchanged tab
    // and fills the list, even when the window opens on the tab it was last closed on.
    _selectTab = -1;
    // The list opens on what is still needed: if an item is already in its slot but no stone is,
    // the stone tab comes first, otherwise the equipment tab.
    const int tab = ItemSlot_EquipItem->_item && !ItemSlot_EnchantStone->_item ? kTabStone : kTabEquipment;
    for (size_t k = 0; k < Toggles_InvenTab.size(); ++k) Toggles_InvenTab[k]->ResetSilently();
    Toggles_InvenTab.at(tab)->SetValue(true);
    OnToggleChange_InvenTab();
    if (_animation) _animation->Stop();
    Obj_Start->SetActive(false);
    _effects.HideAll();
    BeginFullScreen();
    if (NearByTargetSettingUI::Instance) NearByTargetSettingUI::Instance->OnClick_Close();
}

void ItemEnchantUI::Hide() {
    // The start routine is stopped before it can send its request. As it would have hidden the
    // connection cover itself, that has to be done here.
    StopRoutine(kStartRoutine);
    if (ConnectUI::Instance) ConnectUI::Instance->Hide();
    // A stopped result routine no longer reaches EndMultipleResult, so its lock and the wait cover
    // are released here; otherwise the next opening would ignore clicks.
    if (_isShowResult || HasRoutine(kResultRoutine)) {
        StopRoutine(kResultRoutine);
        _isShowResult = false;
        WaitUI::Hide();
    }
    WindowUI::Hide();
    ItemSlot_EnchantStone->SetEmptySlot();
    ItemSlot_EquipItem->SetEmptySlot();
    SetActive(false);
    AllSlotEmpty();
    EndFullScreen();
}

void ItemEnchantUI::OnCloseButtonClick() {
    // The player's close button waits for the multiple results to end. Hide itself has no such
    // test and closes in any state.
    if (_isShowResult) return;
    Hide();
}

void ItemEnchantUI::OnChangeTab() {
    int mode = -1;
    // The first toggle that is on decides, and its index is the mode. With none on, or with the
    // current mode chosen again, the slots keep their contents.
    for (size_t k = 0; k < Toggle_Tab.size() && mode < 0; ++k) {
        if (Toggle_Tab[k]->Value()) mode = static_cast<int>(k);
    }
    if (mode < 0 || mode == _mode) return;
    Obj_Start->SetActive(false);
    if (mode == kSIngle) OnClick_ShowSingle();
    if (mode == kMultiple) OnClick_ShowMultiple();
}

void ItemEnchantUI::OnClick_ShowSingle() {
    _effects.HideAll();
    Obj_Start->SetActive(false);
    // The mode is set before the updates, since the list, button and labels below all branch on
    // it.
    _mode = kSIngle;
    Obj_Single->SetActive(true);
    Obj_Multiple->SetActive(false);
    if (_animation) _animation->Stop();
    AllSlotEmpty();
    UpdateItemList();
    UpdateBtn_EnchantStartState();
    UpdateLabel_SelectItemAndStone();
    _effects.HideAll();
    // The window can come here without a tab click, as from SetStoneSlotInfo, so the tab toggles
    // are brought in line. _mode already holds the new mode, so an OnChangeTab set off by this
    // change returns at its test for an unchanged mode.
    if (Toggle_Tab.size() > kSIngle && !Toggle_Tab[kSIngle]->Value()) {
        for (const Ref<Toggle>& tab : Toggle_Tab) tab->ResetSilently();
        Toggle_Tab[kSIngle]->SetValue(true);
    }
}

void ItemEnchantUI::OnClick_ShowMultiple() {
    _mode = kMultiple;
    Obj_Single->SetActive(false);
    Obj_Multiple->SetActive(true);
    // Slots are emptied before the list is filled, because Fits filters by the stone and items
    // chosen so far.
    AllSlotEmpty();
    UpdateItemList();
    UpdateBtn_EnchantStartState();
    UpdateLabel_SelectItemAndStone();
    _effects.HideAll();
}

// Empties the slots of both modes, so a change of mode carries nothing over. The list, button and
// labels are left to the caller.
void ItemEnchantUI::AllSlotEmpty() {
    ItemSlot_EnchantStone->SetEmptySlot();
    ItemSlot_EquipItem->SetEmptySlot();
    ItemSlot_EnchantStone_Multiple->SetEmptySlot();
    for (const Ref<ItemEnchantSlotUI>& row : ItemSlot_EquipItem_Multiple) row->SetEmptySlot();
    _optionList.Clear();
}

void ItemEnchantUI::OnToggleChange_InvenTab() {
    int tab = -1;
    for (size_t k = 0; k < Toggles_InvenTab.size(); ++k) {
        if (Toggles_InvenTab[k]->Value()) tab = static_cast<int>(k);
    }
    // Choosing the same tab again does no work; Show sets _selectTab to -1 to get past this test.
    if (tab == _selectTab) return;
    _selectTab = tab;
    UpdateItemList();
    _isReposition_ItemList = true;
}

void ItemEnchantUI::SetParticleSystem(bool on) {
    for (ParticleSystem* particles : Object().GetAllInChildren<ParticleSystem>()) {
        on ? particles->Play() : particles->Stop();
    }
}

// ---- The list ----

ItemSlotUI& ItemEnchantUI::ModeStoneSlot() const {
    return _mode == kMultiple ? *ItemSlot_EnchantStone_Multiple : *ItemSlot_EnchantStone;
}

// Gives the item whose enchant group the list has to match. In multiple mode the first row speaks
// for the rest, which works because the rows are kept without gaps and later picks are filtered by
// its group.
const ItemTableData* ItemEnchantUI::RowGroupItem() const {
    if (_mode == kMultiple) {
        return ItemSlot_EquipItem_Multiple.empty() ? nullptr : DataOf(*ItemSlot_EquipItem_Multiple.front()->Slot);
    }
    return DataOf(*ItemSlot_EquipItem);
}

// Decides whether an inventory item belongs in the list, given the tab and what is already chosen.
// Stones are matched against the chosen item and equipment against the chosen stone, both by
// EnchantGroup, so the player can begin from either side. Locked items and items without a
// template are left out.
bool ItemEnchantUI::Fits(const ClientItemInfo& item, const ListTab& tab) const {
    const ItemTableData* data = item.TableData();
    if (!data || item.IsLocked()) return false;
    if (tab.isStone) {
        // Multiple mode takes plain enchant stones of the normal, blessed and cursed kinds;
        // protect and element stones are for the single mode, which accepts both stone subtypes.
        if (_mode == kMultiple) {
            const StoneKind kind = KindOfStone(*data);
            if (data->ItemSubType != kItem_EnchantStone || kind == StoneKind::kProtect || IsElementStone(kind)) {
                return false;
            }
        } else if (!IsStoneTemplate(*data)) {
            return false;
        }
        const ItemTableData* chosen = RowGroupItem();
        return !chosen || chosen->EnchantGroup == data->EnchantGroup;
    }
    if (!IsEnchantable(*data) || (tab.isWornOnly && !item.IsEquipped())) return false;
    if (const ItemTableData* stone = DataOf(ModeStoneSlot())) {
        if (data->EnchantGroup != stone->EnchantGroup) return false;
        // A protect stone further narrows the list to items whose template allows it. That matters
        // in single mode alone, as the multiple stone tab offers no protect stones.
        return _mode == kMultiple || KindOfStone(*stone) != StoneKind::kProtect || data->ProtectEnchant;
    }
    // With no stone chosen, a first row still fixes the group for the rows after it, while single
    // mode accepts equipment of any group.
    const ItemTableData* first = _mode == kMultiple ? RowGroupItem() : nullptr;
    return !first || first->EnchantGroup == data->EnchantGroup;
}

// Tells whether an item is already in a slot. Such an item keeps its place in the list but is
// switched off, so it still counts towards kMaxSlot.
bool ItemEnchantUI::IsHiddenInList(const ClientItemInfo& item, const ListTab& tab) const {
    const int64_t uid = item.UID();
    if (tab.isStone) return ModeStoneSlot()._item && ModeStoneSlot()._item->UID() == uid;
    if (_mode == kMultiple) {
        return std::ranges::any_of(ItemSlot_EquipItem_Multiple,
                                   [uid](const Ref<ItemEnchantSlotUI>& row) { return row->ItemUID() == uid; });
    }
    return ItemSlot_EquipItem->_item && ItemSlot_EquipItem->_item->UID() == uid;
}

// Fills the list from the inventory in the inventory's order, reusing the slots that exist. With
// five slots and seven fitting items, five are refilled and two added; with three fitting items,
// the last Resize drops two. A tab outside the range or a missing inventory empties the list.
void ItemEnchantUI::UpdateItemList() {
    _isReposition_ItemList = true;
    if (_selectTab < 0 || _selectTab >= kTabCount || !ItemInven::Instance) {
        _itemList.Resize(0);
        return;
    }
    const ListTab& tab = kListTabs[_selectTab];
    size_t shown = 0;
    for (const ItemPtr& item : ItemInven::Instance->_itemList) {
        if (shown == kMaxSlot) break;
        if (!Fits(*item, tab)) continue;
        if (shown == _itemList.size()) _itemList.Add();
        ItemSlotUI& slot = _itemList[shown++];
        // A slot without an item is taken as new and gets its button, type and click handler once;
        // a reused slot still has them.
        if (!slot._item) {
            slot.SetButton();
            slot.SetItemSlotUIType(ItemSlotUI::kItemEnchant);
            slot.SetButtonClickEvent(&OnClick_EnchantListItem);
            // The list is drawn afresh whenever the inventory changes, so its slots need not watch their items
            // each frame: an open window over a bag that stands still costs what a closed one does.
            slot.SetEnabled(false);
        }
        slot.SetSlotInfo(item, ScrollView_ItemList.Get());
        slot.SetActive(!IsHiddenInList(*item, tab));
    }
    _itemList.Resize(shown);
}

std::vector<const ItemSlotUI*> ItemEnchantUI::ShownListSlots() const {
    std::vector<const ItemSlotUI*> slots;
    for (const Ref<ItemSlotUI>& slot : _itemList) {
        // Items that sit in an enchant slot have their list slot switched off, so they are not
        // among the results.
        if (slot->IsActive() && slot->_item) slots.push_back(slot.Get());
    }
    return slots;
}

// Finds the first listed item worn in the given equipment slot, whether or not its list slot is
// switched off; null when there is none.
ItemSlotUI* ItemEnchantUI::FindSlotFromEquipType(int equipSlotType) const {
    for (const Ref<ItemSlotUI>& slot : _itemList) {
        if (slot->_item && slot->_item->GetEquipSlot() == equipSlotType) return slot.Get();
    }
    return nullptr;
}

void ItemEnchantUI::DragStartEvent() {
    if (SelectSlotNameUI::Instance && SelectSlotNameUI::Instance->IsActive()) SelectSlotNameUI::Instance->Hide();
}

void ItemEnchantUI::OnClick_EnchantListItem(ItemSlotUI& slot) {
    // Clicks are ignored while multiple results are on show, because the rows are about to be
    // emptied and filled again.
    if (!Instance || Instance->_isShowResult) return;
    slot.ShowName();
    Instance->OnClick_ItemEnchantList(slot);
}

void ItemEnchantUI::OnClick_EnchantEquipSlot(ItemSlotUI& slot) {
    if (Instance) Instance->OnBtnEquipItemSlotClick_Multiple(slot);
}

void ItemEnchantUI::OnClick_ItemEnchantList(ItemSlotUI& slot) {
    // The item is held by its own pointer, since setting a stone can switch modes and refill the
    // list, which may give this very slot another item before the work is done.
    if (const ItemPtr item = slot._item) {
        const ItemTableData* data = item->TableData();
        if (data && !data->IsEquipment() && IsStoneTemplate(*data)) {
            SetStoneSlotInfo(item);
        } else if (data && data->IsEquipment()) {
            // An item with no next stage is turned away when picking for the rows; in single mode
            // it is accepted, and the tip then says that it is at its maximum.
            if (_mode == kMultiple && data->NextID == -1) {
                Toast("CanNotEnchantItem");
            } else {
                SetEuipItemSlotInfo(item);
            }
        }
    }
    UpdateItemList();
    UpdateBtn_EnchantStartState();
    UpdateLabel_SelectItemAndStone();
}

// ---- The slots ----

void ItemEnchantUI::SetStoneSlotInfo(std::shared_ptr<ClientItemInfo> item) {
    const ItemTableData* data = item ? item->TableData() : nullptr;
    if (data) {
        const StoneKind kind = KindOfStone(*data);
        // These stones work on one item alone, so picking one in multiple mode switches to single
        // mode. The switch has to come before the slot is filled: it empties the slots and changes
        // _mode, which chooses the slot below. With an item already in the single slot no switch
        // is made, as it would throw that item out.
        const bool isSingleOnly =
            data->ItemSubType == kItem_AttributeChange || kind == StoneKind::kProtect || IsElementStone(kind);
        if (isSingleOnly && !ItemSlot_EquipItem->_item) OnClick_ShowSingle();
    }
    if (_mode == kSIngle) {
        ItemSlot_EnchantStone->SetSlotInfo(item);
        RebuildPreview();
    } else if (_mode == kMultiple) {
        ItemSlot_EnchantStone_Multiple->SetSlotInfo(item);
    }
    UpdateLabel_SelectItemAndStone();
}

void ItemEnchantUI::SetEuipItemSlotInfo(std::shared_ptr<ClientItemInfo> item) {
    if (_mode == kMultiple) {
        // Null has a meaning in single mode alone, where the call is also made for an item that is
        // gone; rows are emptied elsewhere.
        if (!item) return;
        for (const Ref<ItemEnchantSlotUI>& row : ItemSlot_EquipItem_Multiple) {
            // The item goes into the first free row. A duplicate is not looked for here: the list
            // switches off items already in a row, and ShowMultipleResult keeps its own record of
            // UIDs.
            if (!row->IsEmpty()) continue;
            row->SetEmptySlot();
            row->Slot->SetSlotInfo(item);
            UpdateLabel_SelectItemAndStone();
            return;
        }
        Toast("Msg_MaxRegistration");
        return;
    }
    if (_mode != kSIngle) return;
    ItemSlot_EquipItem->SetSlotInfo(item);
    RebuildPreview();
    UpdateLabel_SelectItemAndStone();
}

void ItemEnchantUI::OnBtnStoneSlotClick() {
    // Both modes' stone slots are emptied, so one handler serves both. The list is refilled after
    // that, because without a stone more equipment may fit.
    ItemSlot_EnchantStone->SetEmptySlot();
    ItemSlot_EnchantStone_Multiple->SetEmptySlot();
    UpdateBtn_EnchantStartState();
    UpdateItemList();
    if (_mode == kSIngle) RebuildPreview();
    UpdateLabel_SelectItemAndStone();
}

void ItemEnchantUI::OnBtnEquipItemSlotClick() {
    ItemSlot_EquipItem->SetEmptySlot();
    UpdateBtn_EnchantStartState();
    UpdateItemList();
    RebuildPreview();
    UpdateLabel_SelectItemAndStone();
}

void ItemEnchantUI::OnBtnEquipItemSlotClick_Multiple(ItemSlotUI& slot) {
    if (!slot._item || _isShowResult) return;
    // The handler gets the bare item slot, so the row is found by comparing addresses.
    auto clicked = std::ranges::find_if(
        ItemSlot_EquipItem_Multiple, [&slot](const Ref<ItemEnchantSlotUI>& row) { return row->Slot.Get() == &slot; });
    if (clicked == ItemSlot_EquipItem_Multiple.end()) return;
    // The rows stay without gaps: each later row moves one up.
    for (auto row = clicked; row != ItemSlot_EquipItem_Multiple.end(); ++row) {
        // The next row's item is taken before that row is emptied on the following pass. With A,
        // B, C, D and a click on B, the rows become A, C, D and empty; the last row has no next
        // one and is just cleared.
        const auto next = std::next(row);
        const ItemPtr moved = next != ItemSlot_EquipItem_Multiple.end() ? (*next)->Slot->_item : nullptr;
        (*row)->SetEmptySlot();
        if (moved) (*row)->Slot->SetSlotInfo(moved);
    }
    UpdateBtn_EnchantStartState();
    UpdateItemList();
    UpdateLabel_SelectItemAndStone();
}

size_t ItemEnchantUI::FilledRowCount() const {
    return static_cast<size_t>(std::ranges::count_if(
        ItemSlot_EquipItem_Multiple, [](const Ref<ItemEnchantSlotUI>& row) { return !row->IsEmpty(); }));
}

// Lists the UIDs in row order and skips empty rows, so their -1 does not reach the request.
std::vector<int64_t> ItemEnchantUI::RowItemUIDs() const {
    std::vector<int64_t> uids;
    for (const Ref<ItemEnchantSlotUI>& row : ItemSlot_EquipItem_Multiple) {
        if (!row->IsEmpty()) uids.push_back(row->ItemUID());
    }
    return uids;
}

void ItemEnchantUI::UpdateBtn_EnchantStartState() {
    if (_mode == kSIngle) {
        SystemUtil::SetButtonEnable(Btn_EnchantStart_Single,
                                    ItemSlot_EnchantStone->_item != nullptr && ItemSlot_EquipItem->_item != nullptr);
    } else if (_mode == kMultiple && !_isShowResult) {
        SystemUtil::SetButtonEnable(Btn_EnchantStart_Multiple,
                                    ItemSlot_EnchantStone_Multiple->_item != nullptr && FilledRowCount() > 0);
    }
}

// ---- Labels ----

void ItemEnchantUI::UpdateLabel_SelectItemAndStone() {
    if (_mode == kSIngle) UpdateSingleLabels();
    if (_mode == kMultiple) UpdateMultipleLabels();
}

void ItemEnchantUI::UpdateSingleLabels() {
    // The tip is settled from the most basic gap to the finest detail: empty slots, then an item
    // at its last stage, then the kind of stone. The later tests rely on both templates being
    // there.
    const ItemTableData* stone = DataOf(*ItemSlot_EnchantStone);
    const ItemTableData* item = DataOf(*ItemSlot_EquipItem);
    std::string_view tip;
    if (!stone && !item) {
        tip = "Enchant_EmptySlot_All";
    } else if (!stone) {
        tip = "Enchant_EmptySlot_Material";
    } else if (!item) {
        tip = "Enchant_EmptySlot_Equipment";
    } else if (item->NextID == -1) {
        tip = "Enchant_EnchantMax";
    } else {
        const StoneKind kind = KindOfStone(*stone);
        // The safe stage itself still counts as safe: with SafeEnchant 3, an item at 3 gets the
        // safe tip and one at 4 the other. StartSingle uses the same comparison for its warning.
        const bool isSafe = item->Enchant <= item->SafeEnchant;
        switch (kind) {
            case StoneKind::kAttributeChange:
                tip = "";
                break;
            case StoneKind::kAttribute:
                tip = "SafeEnchant_Tip_Attribute";
                break;
            case StoneKind::kProtect:
                tip = "SafeEnchant_Tip_ProtectEnchant";
                break;
            case StoneKind::kCursed:
                tip = "SafeEnchant_Tip_Curse_01";
                break;
            case StoneKind::kBlessed:
                tip = isSafe ? "SafeEnchant_Tip_Bless_01" : "SafeEnchant_Tip_Bless_02";
                break;
            case StoneKind::kNormal:
                tip = isSafe ? "Enchant_SafeEnchant" : "SafeEnchant_Tip_Normal";
                break;
        }
    }
    // An attribute change stone has no tip, so the label is cleared without looking up an empty
    // key.
    Label_EnchantTip->SetText(tip.empty() ? std::string() : GetText(tip));

    if (!item) {
        Label_EnchantStart_Single_Cost->SetText("0");
    } else if (const ItemEnchantCostTableData* cost = ItemEnchantCostTable::GetProperty(SingleCostRow())) {
        Label_EnchantStart_Single_Cost->SetText(FormatAmount(cost->CostItemCount_1));
    }
}

// Picks the cost table row for the single enchant. Ordinary stones use the item's EnchantTID;
// element stones use rows counted from a global start by attribute level. With a start of 100 and
// level 3, an attribute stone uses row 103 and a change stone row 102. At level 0 both use row
// 100, as the change stone's row is kept from falling below the start.
int32_t ItemEnchantUI::SingleCostRow() const {
    const ItemTableData* item = DataOf(*ItemSlot_EquipItem);
    if (!item) return 0;
    const ItemTableData* stone = DataOf(*ItemSlot_EnchantStone);
    if (!stone || !IsElementStone(KindOfStone(*stone))) return item->EnchantTID;
    const int32_t base = GlobalTable::Note("GemEnchantTID_Start");
    const int32_t level = ItemSlot_EquipItem->_item->_itemInfo->_attributeEnchant;
    return KindOfStone(*stone) == StoneKind::kAttribute ? base + level : std::max(base, base + level - 1);
}

void ItemEnchantUI::UpdateMultipleLabels() {
    // One stone is used for each filled row, so ten stones and three filled rows show 10 before
    // and 7 after.
    const size_t filled = FilledRowCount();
    if (const ItemPtr stone = ItemSlot_EnchantStone_Multiple->_item) {
        Label_StoneName_Multiple->SetText(stone->GetName(false));
        Label_StoneBeforeCount_Multiple->SetText(FormatAmount(stone->Count()));
        Label_StoneAfterCount_Multiple->SetText(FormatAmount(stone->Count() - static_cast<int64_t>(filled)));
    } else {
        Label_StoneName_Multiple->SetText(GetText("Select_EnchantStone"));
        Label_StoneBeforeCount_Multiple->SetText("");
        Label_StoneAfterCount_Multiple->SetText("");
    }
    // With no rows the cost is 0 and the button keeps its last caption, since no number of items
    // could be put in it.
    if (filled == 0) {
        Label_EnchantStart_Multiple_Cost->SetText("0");
        return;
    }
    SL_EnchantStart_Multiple->SetText(filled == 1 ? GetText("SL_Enchant")
                                                  : GetText("Enchant_MultiEnchant_Button", filled));
    // The sum is kept in 64 bits, as the 32-bit costs of several rows are added up. Rows without a
    // template or a cost row add nothing.
    int64_t cost = 0;
    for (const Ref<ItemEnchantSlotUI>& row : ItemSlot_EquipItem_Multiple) {
        const ItemTableData* data = DataOf(*row->Slot);
        if (!data) continue;
        if (const ItemEnchantCostTableData* line = ItemEnchantCostTable::GetProperty(data->EnchantTID)) {
            cost += line->CostItemCount_1;
        }
    }
    Label_EnchantStart_Multiple_Cost->SetText(FormatAmount(cost));
}

// ---- The preview ----

void ItemEnchantUI::RebuildPreview() {
    // The stone decides which preview is drawn: one with a weapon attribute option changes the
    // attribute, any other stone, or none, shows the item's next stage.
    const ItemTableData* stone = DataOf(*ItemSlot_EnchantStone);
    if (stone && stone->GetOptionInfo(eOption_WeaponAttribute)) {
        UpdateAttributeOption();
    } else {
        OptionLabelUpdate();
    }
}

void ItemEnchantUI::AddPreviewRow(std::string_view name, std::string_view current, std::string_view next) {
    _optionList.Add().Set(name, current, next);
    _isRepositionLabel = true;
}

// Compares the item with its next stage, option by option. The rows follow the next template's
// options: one that the item already has shows both values, and one it lacks shows an empty
// current value and a new one. An item at its last stage gets no such rows, but its kept options
// are still listed.
void ItemEnchantUI::OptionLabelUpdate() {
    _optionList.Clear();
    const ItemPtr item = ItemSlot_EquipItem->_item;
    const ItemTableData* cur = item ? item->TableData() : nullptr;
    if (!cur) return;
    if (const ItemTableData* next = cur->NextID == -1 ? nullptr : ItemTable::GetProperty(cur->NextID)) {
        for (const OptionInfo& option : next->OptionList) {
            const OptionDiscription* row = OptionDiscriptionTable::GetPropertyFromOptionType(option.OptionType);
            if (!StringManager::IsShown(row)) continue;
            const std::string nextValue = OptionValueText(row, option);
            const std::string name = OptionName(*row, option);
            if (const OptionInfo* now = cur->GetOptionInfo(option.OptionType)) {
                AddPreviewRow(name, OptionValueText(row, *now), nextValue);
            } else {
                AddPreviewRow(name, "", Format("new {0}", nextValue));
            }
        }
    }
    // Kept options belong to this single item and not to its template, so the same value stands on
    // both sides.
    if (item->_itemInfo) {
        ForEachKeptOption(*item->_itemInfo,
                          [this](std::string_view name, std::string_view value) { AddPreviewRow(name, value, value); });
    }
    // Which option will be added cannot be told from the template, so question marks take the
    // place of its name and value.
    if (cur->AddOptEndue_TGID > 0) AddPreviewRow("????", "", "new ????");
}

// Draws the one row that an element stone affects. A change stone keeps the damage and swaps the
// attribute, so at level 0 or with the same attribute it reports no change. An attribute stone
// raises the level by one: with a maximum of 5, level 2 shows the damage of 2 and 3, while level 5
// shows that no further step exists.
void ItemEnchantUI::UpdateAttributeOption() {
    _optionList.Clear();
    const ItemTableData* stone = DataOf(*ItemSlot_EnchantStone);
    const ItemPtr item = ItemSlot_EquipItem->_item;
    if (!stone || !item || !item->TableData() || !item->_itemInfo) return;
    const int32_t grade = item->TableData()->Grade;
    const int level = item->_itemInfo->_attributeEnchant;
    const int attribute = item->_itemInfo->_attributeType;
    const int stoneAttribute = StoneAttribute(*stone);
    const int maximum = GlobalTable::Note("MaxAttributeEnchant_Enchant9_Over");
    if (KindOfStone(*stone) == StoneKind::kAttributeChange) {
        if (level == 0) {
            AddPreviewRow(GetText("Attribute_None"), DamageText("SL_DamageColorText", 0), GetText("SL_NoChange"));
        } else if (stoneAttribute == attribute) {
            AddPreviewRow(DamageName(attribute), GetText("SL_Same_Attribute"), GetText("SL_NoChange"));
        } else {
            const std::string damage = DamageText("SL_DamageColorText", AttributeDamage(grade, level));
            AddPreviewRow(
                GetText("AttributeChangeNext", EnumToString::GetAttributeName(static_cast<uint8_t>(attribute)),
                        EnumToString::GetAttributeName(static_cast<uint8_t>(stoneAttribute))),
                damage, damage);
        }
    } else if (level == 0) {
        AddPreviewRow(DamageName(stoneAttribute), DamageText("SL_DamageColorText", 0),
                      DamageText("SL_DamageNewColorText", AttributeDamage(grade, 1)));
    } else if (level < maximum) {
        AddPreviewRow(DamageName(attribute), DamageText("SL_DamageColorText", AttributeDamage(grade, level)),
                      DamageText("SL_DamageColorText", AttributeDamage(grade, level + 1)));
    } else if (level == maximum) {
        AddPreviewRow(DamageName(attribute), DamageText("SL_DamageColorText", AttributeDamage(grade, level)),
                      GetText("kItem_GemStoneEnchant_Result_DontEnchant"));
    } else {
        AddPreviewRow("", "", "");
    }
    ScrollView_Option->ResetPosition();
}

std::vector<std::array<std::string, 3>> ItemEnchantUI::PreviewRows() const {
    std::vector<std::array<std::string, 3>> rows;
    for (const Ref<GemStoneEnchantOptionSlotUI>& row : _optionList) {
        rows.push_back({std::string(row->Label_OptionName->Text()), std::string(row->Label_CurrentValue->Text()),
                        std::string(row->Label_NextValue->Text())});
    }
    return rows;
}

// ---- Starting ----

void ItemEnchantUI::OnBtnEnchantStartClick() {
    if (_mode == kSIngle) StartSingle();
    if (_mode == kMultiple) StartMultiple();
}

// Checks a single enchant and asks first when the item could be lost. The warning is skipped for
// cursed and element stones and up to the safe stage: with SafeEnchant 3, an item at 3 starts at
// once and one at 4 brings up the popup. A stone without a template is treated as a normal one.
void ItemEnchantUI::StartSingle() {
    const ItemTableData* stone = DataOf(*ItemSlot_EnchantStone);
    const ItemTableData* item = DataOf(*ItemSlot_EquipItem);
    if (!ItemSlot_EnchantStone->_item || !ItemSlot_EquipItem->_item) return;
    const StoneKind kind = stone ? KindOfStone(*stone) : StoneKind::kNormal;
    if (kind == StoneKind::kProtect && item && !item->ProtectEnchant) {
        Toast("Enchant_NotProtectEnchant");
        return;
    }
    // Shared by the direct start and the popup's confirm. The button goes off at once so a second
    // click cannot start another request; the reply handler works out its state again. A start
    // routine still running is stopped before the new one.
    const auto start = [this] {
        SystemUtil::SetButtonEnable(Btn_EnchantStart_Single, false);
        StopRoutine(kStartRoutine);
        StartRoutine(EnchantStart(), kStartRoutine);
    };
    if (kind == StoneKind::kCursed || IsElementStone(kind) || !item || item->Enchant <= item->SafeEnchant) {
        start();
        return;
    }
    const std::string title = GetText("Enchant_Multi_WarningPopup_Title");
    const std::string text = GetText("Enchant_Multi_WarningPopup_Note");
    PopupMessageNormal::Instance->Show(
        {.kind = PopupRequest::kConfirm, .title = title, .text = text, .confirm = start});
}

// Plays the start clip to its end and then sends the request. The connection cover stays up for as
// long as the clip runs, and Hide can stop the routine at any of its waits.
Routine ItemEnchantUI::EnchantStart() {
    if (ConnectUI::Instance) ConnectUI::Instance->Show();
    _effects.HideAll();
    // Switching it off and on again gives the object a fresh activation, even if an earlier start
    // left it on.
    Obj_Start->SetActive(false);
    Obj_Start->SetActive(true);
    if (_animation && _animation->HasClip(kStartClip)) {
        _animation->SetTime(kStartClip, 0);
        _animation->Play(kStartClip);
        // One frame passes before the first test, so the loop looks at a clip that has had a
        // chance to begin.
        co_await EndOfFrame();
        while (_animation->IsPlaying(kStartClip)) co_await EndOfFrame();
    }
    Obj_Start->SetActive(false);
    if (ConnectUI::Instance) ConnectUI::Instance->Hide();
    // The slots are tested again because frames have passed since the click, and an inventory
    // change may have emptied one in the meantime.
    if (!ItemSlot_EquipItem->_item || !ItemSlot_EnchantStone->_item) co_return;
    // The stage before the attempt is kept for the reply handler, which chooses the outcome
    // display by it after the item has already been overwritten.
    if (const ItemTableData* item = DataOf(*ItemSlot_EquipItem)) _prevEnchant = item->Enchant;
    Network::Request(PacketHelper::C2S_Item_Enchant_Send, ItemSlot_EquipItem->_item->UID(),
                     ItemSlot_EnchantStone->_item->UID());
}

// Checks the rows in order of severity: too few stones, then a cursed stone on an item at stage 0,
// then the warning. Two stones for three rows are refused outright. The warning comes when at
// least one row is past its safe stage, unless the player has ticked the skip toggle or the stone
// is cursed.
void ItemEnchantUI::StartMultiple() {
    const ItemPtr stone = ItemSlot_EnchantStone_Multiple->_item;
    const size_t filled = FilledRowCount();
    if (!stone || filled == 0) return;
    const ItemTableData* stoneData = stone->TableData();
    const StoneKind kind = stoneData ? KindOfStone(*stoneData) : StoneKind::kNormal;
    const auto anyRow = [this](auto test) {
        return std::ranges::any_of(ItemSlot_EquipItem_Multiple, [&](const Ref<ItemEnchantSlotUI>& row) {
            const ItemTableData* data = DataOf(*row->Slot);
            return data && test(*data);
        });
    };
    if (stone->Count() < static_cast<int64_t>(filled)) {
        Toast("Msg_NotEnoughEnchant");
    } else if (kind == StoneKind::kCursed && anyRow([](const ItemTableData& data) { return data.Enchant == 0; })) {
        Toast("Msg_EnchantImpossibleBlessTypeCurse");
    } else if (!Toggle_SkipPopup->Value() && kind != StoneKind::kCursed && !IsElementStone(kind) &&
               anyRow([](const ItemTableData& data) { return data.Enchant > data.SafeEnchant; })) {
        const std::string title = GetText("Enchant_Multi_WarningPopup_Title");
        const std::string text = GetText("Enchant_Multi_WarningPopup_Note");
        PopupMessageNormal::Instance->Show(
            {.kind = PopupRequest::kConfirm, .title = title, .text = text, .confirm = [this] {
                 Send_C2S_ItemEnchant_Multiple();
             }});
    } else {
        Send_C2S_ItemEnchant_Multiple();
    }
}

void ItemEnchantUI::Send_C2S_ItemEnchant_Multiple() {
    // The rows and the stone are read here and not passed in, because the confirm popup may have
    // been open for a while. If they have been emptied since, nothing is sent.
    const std::vector<int64_t> uids = RowItemUIDs();
    const ItemPtr stone = ItemSlot_EnchantStone_Multiple->_item;
    if (!stone || uids.empty()) return;
    SystemUtil::SetButtonEnable(Btn_EnchantStart_Multiple, false);
    Network::Request(PacketHelper::C2S_Item_Enchant_Multiple_Send, uids, stone->UID());
}

void ItemEnchantUI::OnClick_Btn_ItemEnchant_Guide() {
    const GuideAddressTableData* guide = GuideAddressTable::GetData("EnchantGuide");
    // The guide's address comes from the tables: only a web page is opened.
    if (!guide || !IsWebAddress(guide->Address) || !PlatformSdkManager::Instance) return;
    PlatformSdkManager::Instance->ShowWebView(guide->Address, "");
}

// ---- Replies ----

ItemPtr ItemEnchantUI::CopyRecord(const ItemInfo& record) {
    if (!ItemInven::Instance || !ItemTable::GetProperty(record._tableID)) return nullptr;
    const ItemPtr item = ItemInven::Instance->GetItemInfoFromUID(record._uid);
    if (item) item->SetIteminfo(record);
    return item;
}

void ItemEnchantUI::RebindItemSlots(const ItemPtr& item) {
    if (!item) return;
    // Items are matched by UID and not by pointer, so a slot is also renewed when the inventory
    // has a new object for the same item. The second call redraws the preview and labels.
    if (ItemSlot_EquipItem->_item && ItemSlot_EquipItem->_item->UID() == item->UID()) {
        ItemSlot_EquipItem->SetSlotInfo(item);
        SetEuipItemSlotInfo(item);
    }
    for (const Ref<ItemSlotUI>& slot : _itemList) {
        if (slot->_item && slot->_item->UID() == item->UID()) slot->SetSlotInfo(item, ScrollView_ItemList.Get());
    }
}

// Keeps the enchanted item out of the list without refilling it, for the moments after a reply
// when the list has not been drawn again.
void ItemEnchantUI::HideListSlotOfEquipItem() {
    if (!ItemSlot_EquipItem->_item) return;
    const int64_t uid = ItemSlot_EquipItem->_item->UID();
    for (const Ref<ItemSlotUI>& slot : _itemList) {
        if (slot->_item && slot->_item->UID() == uid) slot->SetActive(false);
    }
}

void ItemEnchantUI::ShowResultPanel(const ItemPtr& item, bool isSuccess, bool isProtected) {
    if (!ItemEnchantResultUI::Instance || !item) return;
    // The outcome is set before Show, so the panel has its item and texts by the time the veil
    // goes up.
    ItemEnchantResultUI::Instance->SetResultItem(item, isSuccess, isProtected);
    ItemEnchantResultUI::Instance->Show();
}

void ItemEnchantUI::Recv_S2C_Item_Enchant(int16_t result, const ItemInfo& itemInfo, int64_t stoneItemUID,
                                          int64_t stoneitemCount) {
    // Attempts are reported by the template in the reply, before the branches below change the
    // inventory. Attribute results and refusals are not reported here.
    if (result == kItem_Enchant_Result_Success || result == kItem_Enchant_Result_Fail ||
        result == kItem_Enchant_Result_ProtectEnchantFail) {
        if (const ItemTableData* data = ItemTable::GetProperty(itemInfo._tableID)) {
            ReportEnchant(*data);
            if (result == kItem_Enchant_Result_Fail) ReportBroken(*data);
        }
    }
    const auto updateStone = [&] { UpdateEnchantStone(stoneItemUID, stoneitemCount, {ItemSlot_EnchantStone.Get()}); };
    ItemInven* inventory = ItemInven::Instance.Get();
    switch (result) {
        case kItem_Enchant_Result_Success: {
            const bool held = inventory && inventory->GetItemInfoFromUID(itemInfo._uid);
            if (held && ItemTable::GetProperty(itemInfo._tableID)) {
                // Read before updateStone runs, since a stone that is used up may no longer be in
                // its slot afterwards.
                const bool wasCursed =
                    KindOfStone(*ItemSlot_EnchantStone) == StoneKind::kCursed && ItemSlot_EnchantStone->_item;
                // The old option text has to be taken now: CopyRecord on the next step overwrites
                // the very item that this slot shows.
                if (ItemEnchantResultUI::Instance) ItemEnchantResultUI::Instance->SetBeforeOption(*ItemSlot_EquipItem);
                const ItemPtr item = CopyRecord(itemInfo);
                RebindItemSlots(item);
                updateStone();
                StampInventory();
                const ItemTableData* now = item->TableData();
                // Low or riskless successes play the short effect in the window, others go to the
                // veiled panel. With SafeEnchant 3, coming from stage 3 plays the effect, coming
                // from 5 opens the panel, and a cursed stone plays the effect at either stage. The
                // fixed limit of 4 applies even where the template's safe stage is lower.
                if (_prevEnchant <= now->SafeEnchant || _prevEnchant < 4 || wasCursed) {
                    _effects.ShowSuccess();
                } else {
                    ShowResultPanel(item, true, false);
                }
            } else {
                updateStone();
            }
            HideListSlotOfEquipItem();
            RecheckCollections();
            break;
        }
        case kItem_Enchant_Result_Fail: {
            // A broken item leaves the inventory, so the panel needs a copy to show. The held
            // item's template, count, attribute and equipment slot go into it, and the other
            // fields stay as the reply sent them.
            ItemInfo record = itemInfo;
            const ItemPtr held = inventory ? inventory->GetItemInfoFromUID(itemInfo._uid) : nullptr;
            if (held && held->_itemInfo) {
                const ItemInfo& own = *held->_itemInfo;
                record._tableID = own._tableID;
                record._itemCount = own._itemCount;
                record._attributeType = own._attributeType;
                record._attributeEnchant = own._attributeEnchant;
                record._equipSlot = own._equipSlot;
            }
            const ItemPtr shown = ClientItemInfo::Create(record);
            // With -1 as its UID the display copy cannot be taken for the item that was held.
            shown->_itemInfo->_uid = -1;
            // A held item implies an inventory, so the pointer needs no further test. The slot is
            // cleared first and the item removed after it.
            if (held) {
                SetEuipItemSlotInfo(nullptr);
                inventory->RemoveItemFromUID(itemInfo._uid);
            }
            updateStone();
            StampInventory();
            // For an item the inventory did not hold, the stone is still brought up to date, but
            // no loss is shown.
            if (!held) break;
            if (_prevEnchant < 4) {
                _effects.ShowFail();
            } else {
                ShowResultPanel(shown, false, false);
            }
            break;
        }
        case kItem_Enchant_Result_AttributeEnchant_Success:
            RebindItemSlots(CopyRecord(itemInfo));
            updateStone();
            StampInventory();
            _effects.ShowSuccess();
            HideListSlotOfEquipItem();
            Toast("Enchant_Result_Success");
            break;
        case kItem_Enchant_Result_AttributeEnchant_Fail:
            Toast("Enchant_Result_Fail");
            updateStone();
            _effects.ShowFail();
            break;
        case kItem_Enchant_Result_ProtectEnchantFail: {
            const ItemPtr item = CopyRecord(itemInfo);
            RebindItemSlots(item);
            updateStone();
            StampInventory();
            // The item survives here, so the panel is told that it was protected and leaves out
            // the line about the loss.
            if (item) ShowResultPanel(ItemSlot_EquipItem->_item ? ItemSlot_EquipItem->_item : item, false, true);
            HideListSlotOfEquipItem();
            break;
        }
        case kItem_Enchant_Result_Success_AttributeChange: {
            Toast("kItem_Enchant_Result_Success_AttributeChange");
            const ItemPtr inSlot = ItemSlot_EquipItem->_item;
            // This branch writes to the item in the slot itself, and does so just when it is still
            // the one the reply is about and its template is known.
            if (inSlot && inSlot->UID() == itemInfo._uid && ItemTable::GetProperty(itemInfo._tableID)) {
                inSlot->SetIteminfo(itemInfo);
                SetEuipItemSlotInfo(inSlot);
            }
            updateStone();
            StampInventory();
            _effects.ShowSuccess();
            HideListSlotOfEquipItem();
            break;
        }
        default:
            ToastResult(kReplyToasts, result);
            break;
    }
    // Refusals reach this point without having touched the stone, so a stack that is at 0 is
    // cleared for them too.
    if (stoneitemCount == 0) {
        UpdateEnchantStone(stoneItemUID, 0, {ItemSlot_EnchantStone.Get()});
        StampInventory();
    }
    // After an attribute result the list is not refilled on the spot; a successful one has stamped
    // the inventory, which lets OnFixedUpdate do it.
    if (result != kItem_Enchant_Result_AttributeEnchant_Success &&
        result != kItem_Enchant_Result_AttributeEnchant_Fail) {
        UpdateItemList();
    }
    UpdateBtn_EnchantStartState();
    UpdateLabel_SelectItemAndStone();
}

void ItemEnchantUI::Recv_S2C_Item_Enchant_Multiple(const std::vector<Item_Enchant_Multiple_Data>& multipleData,
                                                   int64_t stoneItemUID, int64_t stoneitemCount) {
    // Applies the records one by one, matching them to rows by UID. The rows keep their items for
    // now so that each mark has something to stand on; ShowMultipleResult empties them after a
    // pause. Stone, list and lock are dealt with once, after the loop.
    ItemInven* inventory = ItemInven::Instance.Get();
    std::vector<const ItemEnchantSlotUI*> marked;
    for (const Item_Enchant_Multiple_Data& record : multipleData) {
        const int64_t uid = record.itemInfo._uid;
        const ItemTableData* data = ItemTable::GetProperty(record.itemInfo._tableID);
        const auto row = std::ranges::find_if(ItemSlot_EquipItem_Multiple, [uid](const Ref<ItemEnchantSlotUI>& row) {
            return !row->IsEmpty() && row->ItemUID() == uid;
        });
        // A record that repeats a row's item marks it only once.
        if (row != ItemSlot_EquipItem_Multiple.end() && std::ranges::count(marked, row->Get()) == 0) {
            marked.push_back(row->Get());
            (*row)->ShowResult(record.result);
            // Results other than a break leave the item in the inventory with its new record; a
            // broken one is removed and reported.
            if (record.result != kItem_Enchant_Result_Fail) {
                CopyRecord(record.itemInfo);
            } else if (inventory) {
                inventory->RemoveItemFromUID(uid);
                if (data) ReportBroken(*data);
            }
        }
        if (data) ReportEnchant(*data);
    }
    UpdateEnchantStone(stoneItemUID, stoneitemCount, {ItemSlot_EnchantStone_Multiple.Get()});
    // An exhausted stack leaves the stone slot, which also widens the list again, as no stone
    // limits it any more.
    if (stoneitemCount <= 0) OnBtnStoneSlotClick();
    StampInventory();
    UpdateItemList();
    // Locks clicks, the close button and the start button until EndMultipleResult or Hide clears
    // the flag.
    _isShowResult = true;
    StartRoutine(ShowMultipleResult(multipleData), kResultRoutine);
    RecheckCollections();
}

// Leaves the marks visible for a moment, then empties the rows and puts the successes back, ready
// for another round. If A succeeds, B breaks and C is refused, A alone returns, in the first row.
// The results are taken by value because the routine goes on after the caller's vector may be
// gone.
Routine ItemEnchantUI::ShowMultipleResult(std::vector<Item_Enchant_Multiple_Data> results) {
    WaitUI::Show();
    co_await Seconds(kMultipleResultSeconds);
    for (const Ref<ItemEnchantSlotUI>& row : ItemSlot_EquipItem_Multiple) row->SetEmptySlot();
    std::vector<int64_t> refilled;
    for (const Item_Enchant_Multiple_Data& record : results) {
        if (record.result != kItem_Enchant_Result_Success || !ItemInven::Instance) continue;
        const ItemPtr item = ItemInven::Instance->GetItemInfoFromUID(record.itemInfo._uid);
        // A repeated record would put the same item into two rows, as SetEuipItemSlotInfo does not
        // look for duplicates.
        if (!item || std::ranges::count(refilled, item->UID()) > 0) continue;
        refilled.push_back(item->UID());
        SetEuipItemSlotInfo(item);
    }
    EndMultipleResult();
}

void ItemEnchantUI::EndMultipleResult() {
    UpdateItemList();
    // The flag has to be cleared before the button update, which does nothing in multiple mode
    // while it is set.
    _isShowResult = false;
    WaitUI::Hide();
    UpdateBtn_EnchantStartState();
    UpdateLabel_SelectItemAndStone();
}

// ---- Keeping up with the inventory ----

void ItemEnchantUI::OnFixedUpdate() {
    if (ItemInven::Instance && ItemInven::Instance->_lastChangeTime > _lastUpdateTime) {
        // The stamp is noted before the work, so one change is handled once, and a stamp set later
        // than this one is picked up on a following step.
        _lastUpdateTime = ItemInven::Instance->_lastChangeTime;
        if (_mode == kSIngle) {
            const auto lookUp = [](const ItemSlotUI& slot) {
                return slot._item ? ItemInven::Instance->GetItemInfoFromUID(slot._item->UID()) : nullptr;
            };
            // Both items are looked up before either slot is touched, because SetStoneSlotInfo can
            // switch to single mode and empty the slots.
            const ItemPtr stone = lookUp(*ItemSlot_EnchantStone);
            const ItemPtr item = lookUp(*ItemSlot_EquipItem);
            if (stone) {
                SetStoneSlotInfo(stone);
            } else if (ItemSlot_EnchantStone->_item) {
                ItemSlot_EnchantStone->SetEmptySlot();
            }
            // A null item is passed on as well, so that an item no longer in the inventory does
            // not stay in the slot or the preview.
            SetEuipItemSlotInfo(item);
            UpdateBtn_EnchantStartState();
        }
        UpdateItemList();
    }
    // The slots do not watch their items each frame: the list is drawn again when the inventory changes, and the
    // stone and item slots whenever their own item changed (a count taken elsewhere does not stamp the inventory).
    ItemSlot_EnchantStone->UpdateInfoIfChanged();
    ItemSlot_EquipItem->UpdateInfoIfChanged();
    // The update comes first in the condition so that it runs in both modes; the labels with the
    // stone counts matter in multiple mode alone.
    if (ItemSlot_EnchantStone_Multiple->UpdateInfoIfChanged() && _mode == kMultiple) UpdateMultipleLabels();
    // Changes made since the last step share one layout pass. The item list is merely kept within
    // its bounds, so it holds its scroll position, while the option list goes back to its start.
    if (_isReposition_ItemList) {
        Table_ItemList->Reposition();
        ScrollView_ItemList->RestrictWithinBounds();
        _isReposition_ItemList = false;
    }
    if (_isRepositionLabel) {
        Table_Option->Reposition();
        ScrollView_Option->ResetPosition();
        _isRepositionLabel = false;
    }
}

}  // namespace vosk
