/*
 * Keeps an owned item's record, its template row and its change stamp in step, and lets components
 * at rest sleep until something changes. The setters change the data first and then stamp the
 * item, and the stamp wakes the sleepers in the one list shared by all items. Waking is not
 * selective: a change to one item wakes them all, and each must ask to sleep again.
 */
#include "items/data/ClientItemInfo.h"

#include "engine/scene/Component.h"
#include "foundation/util/EnumToString.h"
#include "items/data/EquipItemInfoTable.h"
#include "items/data/GradeText.h"
#include "items/inventory/ItemInven.h"
#include "ui/shared/Messages.h"

namespace vosk {
namespace {

struct Sleeper {
    Ref<Component> component;
    /// It stays enabled, and only its `OnUpdate` waits.
    bool isUpdateOnly;
};

std::vector<Sleeper>& Sleepers() {
    static std::vector<Sleeper> sleepers;
    return sleepers;
}

}  // namespace

void ClientItemInfo::SleepUntilChange(Component& sleeper) {
    sleeper.SetEnabled(false);
    Sleepers().push_back({&sleeper, false});
}

void ClientItemInfo::PauseUpdateUntilChange(Component& sleeper) {
    // An already paused component is left as it is, so calling this each frame adds one entry and
    // not many.
    if (sleeper.IsCallbackPaused(ClassInfo::kUpdate)) return;
    sleeper.PauseCallback(ClassInfo::kUpdate);
    Sleepers().push_back({&sleeper, true});
}

bool ClientItemInfo::HasSleepers() { return !Sleepers().empty(); }

void ClientItemInfo::WakeAll() {
    // A woken component may go back to sleep at once, onto a new list.
    std::vector<Sleeper> woken = std::exchange(Sleepers(), {});
    // The walk is over the local list, so a component that goes back to sleep here cannot disturb
    // it and waits for the next change.
    for (const auto& [sleeper, isUpdateOnly] : woken) {
        if (!sleeper) continue;
        isUpdateOnly ? sleeper->ResumeCallback(ClassInfo::kUpdate) : sleeper->SetEnabled(true);
    }
}

ItemPtr ClientItemInfo::Create(const ItemInfo& itemInfo) {
    auto item = std::make_shared<ClientItemInfo>();
    item->SetIteminfo(itemInfo);
    return item;
}

ItemPtr ClientItemInfo::ForDisplay(int32_t tableID, int64_t count) {
    // The slot must be set: 0 is the weapon slot, so a zero here would make `IsEquipped` true.
    return Create({._uid = -1, ._tableID = tableID, ._itemCount = count, ._equipSlot = kEquipSlot_None});
}

// The template is looked up again because the new record may name another one. The stamp comes
// last, so that whoever it wakes finds the new data.
void ClientItemInfo::SetIteminfo(const ItemInfo& itemInfo) {
    _itemInfo = itemInfo;
    _itemTableData = ItemTable::GetProperty(itemInfo._tableID);
    SetLastUpdateTime();
}

void ClientItemInfo::SetCount(int64_t count) {
    if (!_itemInfo) return;
    _itemInfo->_itemCount = count;
    SetLastUpdateTime();
    // The item is removed by its UID, after the new count is stored and stamped.
    if (count <= 0 && ItemInven::Instance) ItemInven::Instance->RemoveItemFromUID(UID());
}

void ClientItemInfo::SetNew() {
    // `exchange` returns the old flag, so only a real change stamps the item.
    if (!std::exchange(_isNew, true)) SetLastUpdateTime();
}

void ClientItemInfo::ClearNew(bool isUpdateTime) {
    // Without `isUpdateTime` the flag is cleared silently: no new stamp, and no sleeper is woken.
    if (std::exchange(_isNew, false) && isUpdateTime) SetLastUpdateTime();
}

std::string ClientItemInfo::GetName(bool isEnchant) const {
    if (!_itemTableData) return {};
    std::string prefix;
    if (_itemInfo && _itemInfo->_attributeType != kAttributeTypeEnum_None) {
        prefix = fmt::format("{} {}{} ", EnumToString::GetAttributeName(_itemInfo->_attributeType),
                             _itemInfo->_attributeEnchant, GetText("Attribute_Grade"));
    }
    // The attribute prefix goes inside the colour markup, ahead of the enchant level and name.
    return InGradeColor(_itemTableData->Grade, prefix + _itemTableData->GetNameNonColor(isEnchant));
}

ItemEquipSlotTypeEnum ClientItemInfo::GetEquipSlot() const {
    const EquipItemInfoData* row = _itemTableData ? EquipItemInfoTable::GetInfo(_itemTableData->ItemSubType) : nullptr;
    return row ? row->ItemEquipSlotType : kEquipSlot_None;
}

}  // namespace vosk
