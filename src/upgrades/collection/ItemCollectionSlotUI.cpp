/*
 * Draws a collection as a row of slot icons, both in the book and in the preview list. The row
 * looks up its table entry and binds one icon to each slot; the icon asks the character whether
 * that slot is registered and the inventory whether it could be. Widgets are reused for other
 * collections, so binding has to come before drawing and must clear what the previous one left. A
 * tap on an icon goes to `ItemCollectionUI`, which holds the selection, and the mark comes back
 * through `ShowSelection`.
 */
#include "upgrades/collection/ItemCollectionSlotUI.h"

#include <algorithm>

#include "engine/text/Format.h"
#include "items/data/ItemAtlas.h"
#include "items/data/ItemOptionText.h"
#include "items/data/ItemTable.h"
#include "items/inventory/ItemInven.h"
#include "ui/shared/Messages.h"
#include "upgrades/collection/ItemCollection.h"
#include "upgrades/collection/ItemCollectionPreview.h"
#include "upgrades/collection/ItemCollectionTable.h"
#include "upgrades/collection/ItemCollectionUI.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/Toggle.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

// An end time with exactly this text is treated like an empty one: the row shows no end label.
constexpr std::string_view kNoEndTime = "0000-00-00 00:00";
constexpr double kRegistFxSeconds = 1;

}  // namespace

void ItemCollectionItemSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(_toggle, Sprite_Grade, Sprite_Icon, Sprite_Cover, Sprite_RedDot, Sprite_Select, Label_Enchant,
                Obj_RegistFx);
    VOSK_METHODS(OnChangeToggle);
}

// Only binds the icon; `UpdateInfo` has to follow to draw it. `slotNumber` must be a valid index
// into the row's slots, as it isn't checked here.
void ItemCollectionItemSlotUI::SetSlot(const ItemCollectionTableData& row, int slotNumber) {
    _collectionTableID = row.ID;
    _slotNumber = slotNumber;
    _collectionTableData = &row;
    SetSelected(false);
    _itemTableData.clear();
    // Templates missing from the item table are dropped, so the front entry, which gives the icon
    // its picture, is the first known template and not necessarily the first listed.
    for (const int32_t tid : row.CollectionItemList[slotNumber]) {
        if (const ItemTableData* data = ItemTable::GetProperty(tid)) _itemTableData.push_back(data);
    }
}

void ItemCollectionItemSlotUI::UpdateInfo(bool isRegist) {
    IsCollected = MyCharacterInfo::Instance->CheckItemCollectionSlot(_collectionTableID, _slotNumber);
    Sprite_Cover->SetActive(!IsCollected);
    // With no known template the icon and the enchant label are hidden, and the grade sprite keeps
    // its last picture.
    const ItemTableData* main = _itemTableData.empty() ? nullptr : _itemTableData.front();
    Sprite_Icon->SetActive(main != nullptr);
    if (main) {
        Sprite_Grade->SetSpriteName(Format("Slot_Grade_{0}", main->Grade));
        Sprite_Icon->SetSprite(GetItemSubTypeAtlas(*main), main->IconID);
    }
    Label_Enchant->SetActive(main && main->Enchant > 0);
    if (main && main->Enchant > 0) Label_Enchant->SetText(Format("+{0}", main->Enchant));
    if (isRegist) {
        // Stops an effect that is still running, whose timer would otherwise hide the new one too
        // early. With registrations at 0 and 0.6 seconds, the effect would vanish at 1.0 instead
        // of 1.6.
        StopRoutine("PlayRegistration");
        StartRoutine(PlayRegistration(), "PlayRegistration");
    } else {
        Obj_RegistFx->SetActive(false);
    }
    // The dot looks at every template the slot accepts, so it can light although the pictured item
    // isn't owned.
    Sprite_RedDot->SetActive(!IsCollected && HasFillCandidate());
}

Routine ItemCollectionItemSlotUI::PlayRegistration() {
    Obj_RegistFx->SetActive(true);
    co_await Seconds(kRegistFxSeconds);
    Obj_RegistFx->SetActive(false);
}

bool ItemCollectionItemSlotUI::HasFillCandidate() const {
    return std::ranges::any_of(_itemTableData, [](const ItemTableData* data) {
        return ItemInven::Instance && ItemInven::Instance->GetItemInfo_Material(data->ID) != nullptr;
    });
}

void ItemCollectionItemSlotUI::SetSelected(bool isSelected) {
    Sprite_Select->SetActive(isSelected);
    // An icon that is no longer the chosen slot (the panel closed, or the icon shows another slot now) must choose
    // again at the first tap, not switch itself off.
    if (!isSelected && _toggle->Value()) _toggle->ResetSilently();
}

// Switching the toggle off as a control keeps a tap in the preview from selecting a slot.
void ItemCollectionItemSlotUI::SetIconOnly(bool isIconOnly) { _toggle->SetEnabled(!isIconOnly); }

void ItemCollectionItemSlotUI::OnChangeToggle() {
    // Only switching on selects. The change to off, and a tap on an icon not yet bound to a
    // collection, are ignored.
    if (_collectionTableID < 0 || !_toggle->Value() || !ItemCollectionUI::Instance) return;
    ItemCollectionUI::Instance->OnChange_SelectItem(*this);
}

void ItemCollectionSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(_itemSlots, Label_Name, Label_Option, Label_Progress, Label_EndTime, Obj_Complete, Btn_Shortcut);
    VOSK_METHODS(OnClick_Shortcut);
}

int32_t ItemCollectionSlotUI::TableID() const { return _tableData ? _tableData->ID : -1; }

void ItemCollectionSlotUI::SetSlot(int32_t tableID, ScrollView* scrollView, bool isIconOnly) {
    _tableData = ItemCollectionTable::GetProperty(tableID);
    // An unknown id hides the row; `TableID` then returns -1.
    if (!_tableData) return SetActive(false);
    const ItemCollectionTableData& row = *_tableData;
    Label_Name->SetText(row.Name);
    const int slotCount = static_cast<int>(row.CollectionItemList.size());
    int filled = 0;
    for (int k = 0; k < std::ssize(_itemSlots); ++k) {
        ItemCollectionItemSlotUI& slot = *_itemSlots[k];
        slot.SetActive(k < slotCount);
        // A row has a fixed set of icons, and those beyond the collection's slots are hidden
        // without being bound again, so they keep their earlier ids.
        if (k >= slotCount) continue;
        slot.SetSlot(row, k);
        slot.UpdateInfo(false);
        slot.SetIconOnly(isIconOnly);
        // `IsCollected` is up to date here because `UpdateInfo` has just refreshed it.
        filled += slot.IsCollected ? 1 : 0;
    }
    Label_Option->SetText(OptionLinesText(row.OptionList));
    // `filled` counts only slots that have an icon, so the target is limited in the same way. With
    // 5 icons and 3 slots, 3 registered slots make the row complete.
    const bool isComplete = filled == std::min<int>(slotCount, static_cast<int>(_itemSlots.size()));
    Obj_Complete->SetActive(isComplete);
    Label_Progress->SetActive(!isComplete);
    if (!isComplete) Label_Progress->SetText(GetText("ItemCollection_Category_Progress", filled, slotCount));
    const bool hasEnd = !row.CollectionEndTime.empty() && row.CollectionEndTime != kNoEndTime;
    Label_EndTime->SetActive(hasEnd);
    Label_EndTime->SetText(hasEnd ? row.CollectionEndTime : std::string());
    Btn_Shortcut->SetActive(isIconOnly);
}

// Marks the icon of the selected slot and clears the others; a negative id clears them all. The
// row's own id is compared as well, because a hidden icon may still carry the id of a collection
// shown earlier.
void ItemCollectionSlotUI::ShowSelection(int32_t tableID, int slotNumber) {
    for (const Ref<ItemCollectionItemSlotUI>& slot : _itemSlots) {
        slot->SetSelected(tableID >= 0 && slot->_collectionTableID == tableID && slot->_slotNumber == slotNumber &&
                          TableID() == tableID);
    }
}

ItemCollectionItemSlotUI* ItemCollectionSlotUI::FindSlot(int slotNumber) const {
    // An index outside the icons gives null, so callers have to check the result.
    if (slotNumber < 0 || slotNumber >= std::ssize(_itemSlots)) return nullptr;
    return _itemSlots[slotNumber];
}

void ItemCollectionSlotUI::OnClick_Shortcut() {
    if (!_tableData) return;
    // Narrows the book to this one collection, then closes the preview so that the book can be
    // seen.
    ItemCollection::Instance->UpdateCollectionInfo(_tableData->ID);
    ItemCollectionPreview::Instance->Hide();
}

}  // namespace vosk
