/*
 * Sorts enchant stones into kinds, brings slots and inventory in line with the count left of a
 * stone, and plays result effects that hide themselves when their clip ends. Bind has to come
 * before Show, which runs its hide timer on the bound owner.
 */
#include "upgrades/shared/EnchantStone.h"

#include "engine/animation/Animation.h"
#include "items/data/ClientItemInfo.h"
#include "items/data/ItemTable.h"
#include "items/inventory/ItemInven.h"
#include "items/slot/ItemSlotUI.h"

namespace vosk {
namespace {

constexpr std::string_view kHideRoutine = "HideEnchantEffects";

}  // namespace

// The order of the tests decides: a blessed stone that also carries the protect option counts as
// kProtect, because options are looked at before the bless type.
StoneKind KindOfStone(const ItemTableData& stone) {
    if (stone.GetOptionInfo(eOption_WeaponAttribute)) {
        return stone.ItemSubType == kItem_AttributeChange ? StoneKind::kAttributeChange : StoneKind::kAttribute;
    }
    if (stone.GetOptionInfo(eOption_ProtectEnchant)) return StoneKind::kProtect;
    if (stone.BlessType == kBlessType_Bless) return StoneKind::kBlessed;
    if (stone.BlessType == kBlessType_Curse) return StoneKind::kCursed;
    return StoneKind::kNormal;
}

// A slot without item data reads as kNormal, so the result alone doesn't tell an empty slot from a
// plain stone.
StoneKind KindOfStone(const ItemSlotUI& slot) {
    const ItemTableData* data = slot.ItemData();
    return data ? KindOfStone(*data) : StoneKind::kNormal;
}

// Returns true once the stone is used up, that is, when `count` is below 1. Null slots and slots
// showing another item are left untouched.
bool UpdateEnchantStone(int64_t stoneUID, int64_t count, std::initializer_list<ItemSlotUI*> slots) {
    const auto showsStone = [stoneUID](const ItemSlotUI* slot) {
        return slot && slot->_item && slot->_item->UID() == stoneUID;
    };
    if (count < 1) {
        for (ItemSlotUI* slot : slots) {
            if (showsStone(slot)) slot->SetEmptySlot();
        }
        if (ItemInven::Instance) ItemInven::Instance->RemoveItemFromUID(stoneUID);
        return true;
    }
    // The count is set before the slots refresh, so that they don't redraw from the old one.
    if (ItemInven::Instance) {
        if (const ItemPtr stone = ItemInven::Instance->GetItemInfoFromUID(stoneUID)) stone->SetCount(count);
    }
    for (ItemSlotUI* slot : slots) {
        if (showsStone(slot)) slot->UpdateInfo();
    }
    return false;
}

void EnchantEffects::Bind(Component& owner, Animation* animation, SceneObject& success, SceneObject& fail,
                          Clips clips) {
    _owner = &owner;
    _animation = animation;
    _success = &success;
    _fail = &fail;
    _clips = clips;
}

void EnchantEffects::Bind(Component& owner, Animation* animation, SceneObject& success, std::string_view successClip) {
    _owner = &owner;
    _animation = animation;
    _success = &success;
    // Null makes HideAll and the hide timer pass over the failure effect.
    _fail = nullptr;
    _clips = {successClip, {}};
}

void EnchantEffects::HideAll() {
    if (_owner) _owner->StopRoutine(kHideRoutine);
    if (_success) _success->SetActive(false);
    if (_fail) _fail->SetActive(false);
}

bool EnchantEffects::IsShowingSuccess() const { return _success && _success->IsActiveInHierarchy(); }

void EnchantEffects::Show(SceneObject& shown, SceneObject* other, std::string_view clip) {
    if (other) other->SetActive(false);
    // Switched off first, so that a repeated result activates the object anew even if it is still
    // showing.
    shown.SetActive(false);
    shown.SetActive(true);
    float seconds = 0;
    if (_animation) {
        _animation->SetTime(clip, 0);
        _animation->Play(clip);
        seconds = _animation->Length(clip);
    }
    // Without this, an earlier timer would cut the new effect short: with a 2 second clip shown
    // again after 1.5 seconds, it would vanish 0.5 seconds later.
    _owner->StopRoutine(kHideRoutine);
    _owner->RunAfter(
        seconds,
        [this] {
            _success->SetActive(false);
            if (_fail) _fail->SetActive(false);
        },
        kHideRoutine);
}

}  // namespace vosk
