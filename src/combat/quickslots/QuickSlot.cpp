/*
 * Runs one slot of the quick bar, which holds an owned item, the faded icon of an item that is not
 * held, a skill, or nothing. Filling the slot sorts its content into an _autoUseType and reads the
 * stored auto flag; UpdateAuto then uses the content whenever the condition for that type is met.
 * Filling alone tells the server nothing: changes go out through Send_SlotInfoChange, which
 * updates the slot, the bar and the server together. Nearly every path relies on
 * QuickSlotUI::Instance being set.
 */
#include "combat/quickslots/QuickSlot.h"

#include "combat/buffs/BuffIconUI.h"
#include "combat/buffs/BuffListUI.h"
#include "combat/buffs/BuffTable.h"
#include "combat/quickslots/QuickSlotPanelUI.h"
#include "combat/quickslots/QuickSlotUI.h"
#include "combat/settings/HunttingSettingUI.h"
#include "combat/skills/ClientSkillInfo.h"
#include "combat/skills/SkillInven.h"
#include "combat/skills/SkillUI.h"
#include "engine/text/Format.h"
#include "items/data/ClientItemInfo.h"
#include "items/inventory/InventoryUI.h"
#include "items/inventory/ItemInven.h"
#include "items/slot/ItemSlotUI.h"
#include "items/slot/SelectSlotNameUI.h"
#include "items/warehouse/WarehouseUI.h"
#include "maps/worldmap/WorldMapTable.h"
#include "network/Network.h"
#include "platform/Settings.h"
#include "trade/npcshop/NPCShopUI.h"
#include "ui/hud/MainUI.h"
#include "ui/pad/VirtualPadUI.h"
#include "ui/settings/SettingUI.h"
#include "widgets/Sprite.h"
#include "wire/SkillMessages.h"
#include "world/actor/Character.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

using enum CharacterStateType;

/// A buff compared by id is cast again when less than this is left of it.
constexpr float kBuffIdRecastSeconds = 2;
constexpr Color kNotHeld{1, 1, 1, 0.5f};

Character* OwnActor() { return WorldManager::Instance ? WorldManager::Instance->_playerCharacter.Get() : nullptr; }

const CharacterStatsInfo& Stats() { return MyCharacterInfo::Instance->_characterStatsInfo; }

const HunttingSettingUI& Hunting() { return *HunttingSettingUI::Instance; }

bool IsHpBelowRecovery() {
    // The limit itself does not count as below: with a rate of 0.5 and 1000 maximum HP, 499 passes
    // and 500 does not.
    return Hunting().HpRecoveryRate() * static_cast<float>(Stats()._maxHp) > static_cast<float>(Stats()._hp);
}

float MpShare() {
    // A maximum of 0 gives a share of 0, which avoids the division and fails every use rate above
    // 0.
    return Stats()._maxMp > 0 ? static_cast<float>(Stats()._mp) / static_cast<float>(Stats()._maxMp) : 0;
}

bool CanPay(const SkillTableData& skill) { return Stats()._mp >= skill.CostMp && Stats()._hp >= skill.CostHp; }

/// Moving, casting or attacking.
bool IsBusy(const Character& actor) {
    return actor.IsCurrentState(eMove) || actor.IsCurrentState(eSkill) || actor.IsCurrentState(eAttack);
}

// With the setting at 0 buffs are renewed at any time; with any other value an idle character does
// not buff.
bool MayBuffNow(const Character& actor) { return Hunting().BuffQuickSlot() == 0 || IsBusy(actor); }

bool IsSafetyZone() {
    const WorldMapTableData* map = WorldManager::Instance->CurrentWorldmapData();
    return map && map->ZoneType == kZoneType_Safety;
}

bool IsAttackSkill(const SkillTableData& skill) {
    const bool hits = skill.SkillType == kSkillType_Attack || skill.SkillType == kSkillType_ProjectileAttack;
    const bool aimed = skill.SkillTarget == kSkillTarget_Target || skill.SkillTarget == kSkillTarget_PC ||
                       skill.SkillTarget == kSkillTarget_NPC;
    // A skill centred on the caster counts only with the plain attack type; a projectile has to be
    // aimed at something.
    return (hits && aimed) || (skill.SkillType == kSkillType_Attack && skill.SkillTarget == kSkillTarget_Caster);
}

int32_t OptionValue(const OptionRow& row, OptionTypeEnum type) {
    // A missing option reads as 0, so a skill without a range option has a range of 0.
    const OptionInfo* option = row.GetOptionInfo(type);
    return option ? option->OptionValue : 0;
}

}  // namespace

void QuickSlot::Declare(ClassInfo& type) {
    VOSK_FIELDS(ItemSlot_QuickSlot, Transform_Slot, Obj_Auto, Sprite_AutoArrow, Sprite_ResetBar);
}

void QuickSlot::OnCreate() {
    // Null for a slot outside a panel; OnRelease then reports straight to the bar.
    _panelUI = Object().GetInParents<QuickSlotPanelUI>();
    ItemSlotUI& widget = *ItemSlot_QuickSlot;
    widget.SetItemSlotUIType(ItemSlotUI::kQuickSlot);
    widget.SetDropAction([](ItemSlotUI& slot) { QuickSlotUI::Instance->SetEmptyFromSlot(slot); });
    widget.SetEmptySlot();
    widget.SetOnlyIcon();
    widget.SetButtonClickEvent([this] { OnQuickSlotClick(); });
    Obj_Auto->SetActive(false);
    Sprite_ResetBar->SetActive(false);
    Sprite_AutoArrow->SetAlpha(0);
    _slotInfo = {};
}

void QuickSlot::OnFixedUpdate() {
    // A zero vector means that no move is waiting. The exchange clears the request, so each one
    // from SetAuto is applied once, and SlotY gives the old height until then.
    if (Transform_Slot_Position == Vec3(0)) return;
    Transform_Slot->SetLocalPosition(std::exchange(Transform_Slot_Position, Vec3(0)));
}

void QuickSlot::OnPress(const PointerEvent&) {
    QuickSlotUI::Instance->OnPressSlot(*this);
    if (_panelUI) _panelUI->OnPressEvent();
}

void QuickSlot::OnRelease(const PointerEvent&) {
    if (_panelUI) {
        _panelUI->OnReleaseEvent();
    } else {
        QuickSlotUI::Instance->OnReleaseSlot();
    }
}

float QuickSlot::SlotY() const { return Transform_Slot->LocalPosition().y; }

int64_t QuickSlot::GetUID() const { return _info ? _info->UID() : -1; }

std::string QuickSlot::AutoKey() const {
    // The auto flag is kept on the device per server, character and slot: server 3, nickname Hero
    // and slot 2 give "3_Hero_2". _slotIdx must therefore be set before the flag is read or
    // written.
    return Format("{0}_{1}_{2}", Settings::GetInt("LastLoginServer"), MyCharacterInfo::Instance->GetNickname(),
                  _slotIdx);
}

void QuickSlot::SetQuickSlotItem(int slotIdx, int64_t itemUID, int32_t itemTID, bool isChange) {
    _slotIdx = slotIdx;
    _itemUID = itemUID;
    _itemTID = itemTID;
    _skill = nullptr;
    _skillID = -1;
    QuickSlotUI& bar = *QuickSlotUI::Instance;
    // Both ids at 0 stand for an empty slot. With isChange false the slot is only shown as empty
    // and the stored auto flag stays as it was.
    if (itemUID == 0 && itemTID == 0) {
        _saveItemTID = -1;
        _slotInfo = {static_cast<uint8_t>(slotIdx), kEmpty, 0};
        ClearSlot();
        SetAuto(false, isChange);
        bar.RemoveQuickSlot(*this);
        return;
    }
    if (ItemPtr owned = ItemInven::Instance->GetItemInfoFromUID(itemUID)) {
        SetQuickSlot(owned);
        return;
    }
    // Kept so that SetAuto still counts the slot as holding something while no such item is owned.
    _saveItemTID = itemTID;
    _slotInfo = {static_cast<uint8_t>(slotIdx), kItemTemplate, itemTID};
    // When the exact item is gone, another one with the same table id takes its place, and
    // SetQuickSlot turns the template entry into an item entry with the new uid.
    if (ItemPtr sameKind = ItemInven::Instance->GetItemInfoFromTableID(itemTID)) {
        SetQuickSlot(sameKind);
    } else if (!ShowTemplate(itemTID)) {
        bar.RemoveQuickSlot(*this);
    }
}

bool QuickSlot::ShowTemplate(int32_t itemTID) {
    // From here on GetUID returns -1, because the slot shows a kind of item and no longer one that
    // is owned.
    _info = nullptr;
    _tableData = nullptr;
    ItemSlotUI& widget = *ItemSlot_QuickSlot;
    const ItemTableData* data = ItemTable::GetProperty(itemTID);
    widget.SetEmptySlot(data == nullptr);
    if (!data) return false;
    widget.SetIcon(*data, kNotHeld);
    widget.Sprite_RedDot->SetActive(false);
    return true;
}

void QuickSlot::SetQuickSlot(const std::shared_ptr<ClientItemInfo>& item) {
    // Reset ahead of the checks, so that an item without data leaves the slot with auto use off.
    _autoUseType = kAutoUseType_None;
    _isAuto = false;
    ItemSlot_QuickSlot->Sprite_CoolTime->SetActive(false);
    if (!item || !item->_itemInfo || !item->TableData()) return;
    ItemSlot_QuickSlot->SetSlotInfo(item);
    _tableData = item->TableData();
    _info = item;
    _slotInfo = {static_cast<uint8_t>(_slotIdx), kItem, item->UID()};
    ClassifyItem(*_tableData);
    // The slot type and this flag have to be set before ReadStoredAuto, because SetAuto refuses
    // auto use for an empty type or for content that is not autoable. The result is saved again: a
    // stored 1 becomes 0 when the new item has no auto type.
    _isAutoable = _autoUseType != kAutoUseType_None;
    ReadStoredAuto(true);
    QuickSlotUI::Instance->AddQuickSlot(*this);
}

void QuickSlot::ClassifyItem(const ItemTableData& data) {
    _autoBuffData = nullptr;
    // The first match decides, so an autoable item that restores both HP and MP is handled as an
    // HP item.
    if (data.IsAutoable && data.GetOptionInfo(eOption_HpRecovery)) {
        _autoUseType = kAutoUseType_HpRecovery;
    } else if (data.GetOptionInfo(eOption_MpRecovery)) {
        _autoUseType = kAutoUseType_MpRecovery;
    } else if (const OptionInfo* buff = data.GetOptionInfo(eOption_Buff)) {
        SetBuffType(buff->OptionValue);
    } else if (data.ItemSubType == kItemSubType_RandomBox || data.ItemSubType == kItemSubType_ItemBox) {
        _autoUseType = kAutoUseType_RandomBox;
    } else if (data.ItemSubType == kItemSubType_TransformScroll) {
        _autoUseType = kAutoUseType_Transform;
    } else if (data.ItemSubType == kItemSubType_SummonMagicDoll) {
        _autoUseType = kAutoUseType_SummonMagicDoll;
    } else {
        _autoUseType = kAutoUseType_None;
    }
}

void QuickSlot::SetBuffType(int32_t buffID) {
    _autoBuffData = BuffTable::GetProperty(buffID);
    // A buff id without a table row leaves no auto type, which in turn makes the slot not
    // autoable.
    _autoUseType = _autoBuffData ? kAutoUseType_Buff : kAutoUseType_None;
}

void QuickSlot::SetQuickSlotSkill(int slotIdx, int32_t skillID, bool isChange) {
    _slotIdx = slotIdx;
    _skillID = skillID;
    _itemUID = -1;
    _itemTID = -1;
    _tableData = nullptr;
    _info = nullptr;
    _skill = SkillInven::Instance ? SkillInven::Instance->GetSkill(skillID) : nullptr;
    _autoUseType = kAutoUseType_None;
    _isAuto = false;
    ItemSlotUI& widget = *ItemSlot_QuickSlot;
    // A skill that is not known or not usable empties the slot, and its stored auto flag is
    // overwritten with 0.
    if (!_skill || !_skill->IsUse()) {
        _skill = nullptr;
        _isAutoable = false;
        SetAuto(false, true);
        widget.SetEmptySlot();
        QuickSlotUI::Instance->RemoveQuickSlot(*this);
        return;
    }
    _slotInfo = {static_cast<uint8_t>(slotIdx), kSkill, skillID};
    widget.SetSlotInfo(_skill);
    widget.SetColor({});
    ClassifySkill();
    _isAutoable = _autoUseType != kAutoUseType_None;
    ReadStoredAuto(isChange);
    QuickSlotUI::Instance->AddQuickSlot(*this);
    widget.UpdateInfo();
}

void QuickSlot::ClassifySkill() {
    const SkillTableData& skill = *_skill->_tableData;
    _autoBuffData = nullptr;
    // Returns without setting a type, so the caller must have reset _autoUseType to none
    // beforehand. The same holds for an autoable skill that matches no branch.
    if (!skill.IsAutoable) return;
    if (skill.GetOptionInfo(eOption_HpRecovery)) {
        _autoUseType = kAutoUseType_HpRecovery;
    } else if (skill.GetOptionInfo(eOption_MpRecovery)) {
        _autoUseType = kAutoUseType_MpRecovery;
    } else if (const OptionInfo* buff = skill.GetOptionInfo(eOption_Buff)) {
        SetBuffType(buff->OptionValue);
    } else if (IsAttackSkill(skill)) {
        _autoUseType = kAutoUseType_AttackSkill;
    } else if (skill.SkillType == kSkillType_Active && skill.GetOptionInfo(eOption_HpHeal)) {
        _autoUseType = kAutoUseType_ActiveHeal;
    }
}

void QuickSlot::ReadStoredAuto(bool isSave) { SetAuto(Settings::GetInt(AutoKey()) == 1, isSave); }

void QuickSlot::SetAuto(bool flag, bool isSave) {
    const bool holdsSomething = _skill || _info || _saveItemTID != -1;
    // The flag is only a request. It takes effect when the slot holds something, has a type other
    // than empty and is autoable; what gets saved below is this result, not the request.
    _isAuto = flag && holdsSomething && _slotInfo._slotType != kEmpty && _isAutoable;
    // Only noted here; the next fixed update moves the slot, down for auto use and up otherwise.
    Transform_Slot_Position = {0, _isAuto ? -kAutoDrop : kAutoDrop, 0};
    ShowAuto();
    if (!isSave || !MyCharacterInfo::Instance) return;
    Settings::SetInt(AutoKey(), _isAuto ? 1 : 0);
    Settings::Save();
}

void QuickSlot::ShowAuto() {
    // The arrow marks a slot that could be set to auto use but is not; a slot in auto use shows
    // Obj_Auto instead, and other slots show neither.
    Sprite_AutoArrow->SetAlpha(!_isAuto && _isAutoable ? 1 : 0);
    Obj_Auto->SetActive(_isAuto);
}

void QuickSlot::ClearSlot() {
    _tableData = nullptr;
    _info = nullptr;
    _skill = nullptr;
    // The value beside the type is kept on purpose, because RemoveSelectedQuickSlot still sends it
    // after this call.
    _slotInfo._slotType = kEmpty;
    _isAuto = _isAutoable = false;
    _saveItemTID = -1;
    ItemSlot_QuickSlot->SetEmptySlot();
    ShowAuto();
}

void QuickSlot::SetEmpty() {
    if (!_info) return;
    // Must be read before _info and _tableData are dropped below. If the item reports table id 0,
    // the id of the table row is used, and -1 if there is none.
    _saveItemTID = _info->TableID() != 0 ? _info->TableID() : _tableData ? _tableData->ID : -1;
    const ItemPtr other = ItemInven::Instance->GetItemInfoFromTableID(_saveItemTID);
    // Another stack of the same kind takes over. The lookup may return the very item that is being
    // removed, hence the comparison with _info.
    if (other && other != _info && other->Count() > 0) {
        SetQuickSlot(other);
        return;
    }
    _info = nullptr;
    // The server is told to keep the slot as a template, so that SetQuickSlotItem can later fill
    // it with an item of the same kind.
    if (ShowTemplate(_saveItemTID)) Send_SlotInfoChange(kItemTemplate, _saveItemTID);
    QuickSlotUI::Instance->RemoveQuickSlot(*this);
}

void QuickSlot::Send_SlotInfoChange(SlotType type, int64_t value) {
    _slotInfo._slotType = type;
    _slotInfo._slotValue = value;
    const auto index = static_cast<uint8_t>(_slotIdx);
    // The bar's own record is changed along with the message, so the two must get the same index,
    // type and value.
    QuickSlotUI::Instance->SlotInfoChage(index, type, value);
    Network::Send(PacketHelper::C2S_QuickSlot_InfoChange_Send, index, type, value);
}

void QuickSlot::RemoveSelectedQuickSlot() {
    ClearSlot();
    // The server hears the slot's former value with the empty type.
    Send_SlotInfoChange(kEmpty, _slotInfo._slotValue);
}

void QuickSlot::ShowBar(bool shown) { Sprite_ResetBar->SetActive(shown); }

void QuickSlot::SetFillAmount(float amount) { Sprite_ResetBar->SetFillAmount(amount); }

void QuickSlot::DeactivateItemToggle() { ItemSlot_QuickSlot->SetToggleValue(false); }

void QuickSlot::OnQuickSlotClick() {
    if (SelectSlotNameUI::Instance) SelectSlotNameUI::Instance->Hide();
    // A selection waiting in the inventory or the skill window goes first: the click then fills
    // the slot and does not use it.
    if (RegisterSelection()) return;
    ItemSlotUI& widget = *ItemSlot_QuickSlot;
    // Only an accepted click sets the time. Of clicks at 0, 0.1, 0.2 and 0.3 s, the first and the
    // last use the slot.
    if (widget.IsEmpty() || Time::RealNow() - _lastUserTime <= 0.25) return;
    _lastUserTime = Time::RealNow();
    widget.UseSlotItem(false);
}

/// What the inventory or the skill window has selected goes into this slot.
bool QuickSlot::RegisterSelection() {
    if (InventoryUI::Instance && InventoryUI::Instance->IsActive()) {
        if (ItemSlotUI* selected = InventoryUI::Instance->CurrentSelectItem()) {
            // Ends the search, so the skill window is not asked and the click goes on to use the
            // slot.
            if (!selected->_item || !selected->_item->_itemInfo) return false;
            Send_SlotInfoChange(kItem, selected->_item->UID());
            selected->SetToggleValue(false);
            return true;
        }
    }
    if (SkillUI::Instance && SkillUI::Instance->IsActive()) {
        if (ItemSlotUI* selected = SkillUI::Instance->CurrentSelectItem(); selected && selected->_skill) {
            Send_SlotInfoChange(kSkill, selected->_skill->_tableData->ID);
            selected->SetToggleValue(false);
            return true;
        }
    }
    return false;
}

bool QuickSlot::IsAutoUseAllowed() const {
    if (!MainUI::Instance || !MainUI::Instance->IsLogin || !WorldManager::Instance || !MyCharacterInfo::Instance) {
        return false;
    }
    const Character* actor = OwnActor();
    if (!actor || actor->IsDead() || actor->IsCurrentState(eStun)) return false;
    // The checks in UpdateAuto read these singletons and the own actor without testing them again,
    // so this method has to run before them.
    if (!SettingUI::Instance || !HunttingSettingUI::Instance) return false;
    if (_autoUseType == kAutoUseType_RandomBox) {
        if ((NPCShopUI::Instance && NPCShopUI::Instance->IsActive()) ||
            (WarehouseUI::Instance && WarehouseUI::Instance->IsActive())) {
            return false;
        }
    }
    // In a safety zone a skill fires by itself only if it is of the buff or active type, which
    // shuts out attacks. Items are not limited here.
    if (_skill && IsSafetyZone()) {
        const SkillTypeEnum type = _skill->_tableData->SkillType;
        return type == kSkillType_Buff || type == kSkillType_Active;
    }
    return true;
}

bool QuickSlot::TakeCheckTurn() {
    // Asking uses up the turn, even if the buff then turns out not to be wanted; the next check
    // waits for the full interval. Callers put it first so that the buff list is not searched at
    // every update.
    if (Time::RealNow() - _lastBuffCheckTime < kBuffCheckTimeInterval) return false;
    _lastBuffCheckTime = Time::RealNow();
    return true;
}

void QuickSlot::UpdateAuto() {
    if (!_isAuto || !_isAutoable || !IsAutoUseAllowed()) return;
    switch (_autoUseType) {
        case kAutoUseType_HpRecovery:
            if (IsHpBelowRecovery()) Use();
            break;
        case kAutoUseType_Buff:
            if (TakeCheckTurn() && WantsBuff()) Use();
            break;
        case kAutoUseType_SummonMagicDoll:
        case kAutoUseType_Transform: {
            if (!TakeCheckTurn() || !MayBuffNow(*OwnActor())) break;
            const BuffListUI* buffs = BuffListUI::Instance;
            // Without a buff list the effect counts as not active, and the item is used.
            const bool isActive = buffs && (_autoUseType == kAutoUseType_SummonMagicDoll ? buffs->IsMagicDollActive()
                                                                                         : buffs->IsTransformlActive());
            if (!isActive) Use();
            break;
        }
        case kAutoUseType_RandomBox:
            if (ItemInven::Instance->IsInventoryFull()) {
                // A full inventory switches auto use off and saves that, so the boxes do not start
                // again by themselves once there is room.
                SetAuto(false, true);
            } else {
                Use();
            }
            break;
        case kAutoUseType_AttackSkill:
            if (WantsAttack()) Use();
            break;
        case kAutoUseType_ActiveHeal:
            if (WantsHeal()) Use();
            break;
        default:
            // Mana potions and item boxes are never used by themselves.
            break;
    }
}

bool QuickSlot::WantsBuff() const {
    if (_skill && !CanPay(*_skill->_tableData)) return false;
    // The share of MP to be held back applies to buff skills too, unless the settings exempt them.
    // Buff items skip both MP checks.
    if (_skill && !Hunting().MPIgnore_Buff() && MpShare() < Hunting().MpUseRate()) return false;
    if (!_autoBuffData || !MayBuffNow(*OwnActor())) return false;
    const BuffListUI* buffs = BuffListUI::Instance;
    // With TypeCheck any running buff of the same type counts, even one with another id; otherwise
    // only this exact buff does.
    const BuffIconUI* active = !buffs                     ? nullptr
                               : _autoBuffData->TypeCheck ? buffs->GetActiveBuffFromBuffType(_autoBuffData->BuffType)
                                                          : buffs->GetActiveBuffFromTableID(_autoBuffData->ID);
    // An item is used only when the buff is gone. A skill may renew it shortly before it ends.
    if (!_skill) return !active;
    // A buff without end never runs out.
    const float recastBelow =
        _autoBuffData->TypeCheck ? static_cast<float>(QuickSlotUI::Instance->buffCheckTime) : kBuffIdRecastSeconds;
    // The limit is included for buffs compared by type and excluded for those compared by id: with
    // a limit of 5 s by type, 5.0 s left is enough to recast, while by id 2.0 s left is not and
    // 1.9 s is.
    const bool isRunningOut =
        !active || (!active->IsEndless() &&
                    (_autoBuffData->TypeCheck ? active->lifeTime() <= recastBelow : active->lifeTime() < recastBelow));
    return isRunningOut && ItemSlot_QuickSlot->IsUseableSkill();
}

bool QuickSlot::WantsAttack() const {
    // While the player is pressing the virtual pad, no attack starts by itself.
    if (!_skill || !VirtualPadUI::Instance || VirtualPadUI::Instance->IsPress()) return false;
    const SkillTableData& skill = *_skill->_tableData;
    if (!CanPay(skill) || MpShare() < Hunting().MpUseRate()) return false;
    const Character* actor = OwnActor();
    if (!actor || actor->IsDead() || actor->IsCurrentState(eStun) || actor->IsCurrentState(eSkill)) return false;
    WorldManager& world = *WorldManager::Instance;
    if (world.IsSendWaitSkillUse()) return false;
    const Character* target = world.TargetCharacter();
    if (!target) return false;
    if (skill.SkillTarget == kSkillTarget_NPC && !target->IsMonster()) return false;
    if (skill.SkillTarget == kSkillTarget_PC && target->CharacterType() != CharacterTypeEnum::kPlayer) return false;
    const int32_t distance = world.GetTargetDistance();
    if (distance == -1) return false;
    const bool isAroundCaster = skill.SkillTarget == kSkillTarget_Caster;
    const int32_t range = OptionValue(skill, isAroundCaster ? eOption_AttackDamageRange : eOption_AttackRange);
    // A bigger target is hit from farther away. Range 3 and size 2 reach 3 + 2 - 1 = 4 cells, so
    // distance 4 goes on to the checks below and 5 is too far.
    if (distance > range + target->GetCharacterSize() - 1) {
        // Out of reach, the world walks closer by the longest reach of the skills that wait.
        if (_skill->GetCoolTimeAmount() == 0 && !SkillInven::Instance->IsCooltime()) {
            MyCharacterInfo::Instance->SetAttackDistance(range);
        }
        return false;
    }
    // An attack around the caster waits until the character stands still and has no path left to
    // walk.
    if (isAroundCaster) {
        const auto& path = world.MovePath();
        if (actor->IsMoveState() || (path && !path->empty())) return false;
    }
    return ItemSlot_QuickSlot->IsUseableSkill();
}

bool QuickSlot::WantsHeal() const {
    if (_skill && !CanPay(*_skill->_tableData)) return false;
    // The slot type must be a skill, so an item in the slot never passes as a heal.
    return _slotInfo._slotType == kSkill && _skill && IsHpBelowRecovery() && ItemSlot_QuickSlot->IsUseableSkill();
}

// The argument sets automatic use apart from a click, which passes false.
void QuickSlot::Use() { ItemSlot_QuickSlot->UseSlotItem(true); }

}  // namespace vosk
