/*
 * Keeps the player's buff icons in step with the server and answers questions about active buffs
 * from them. Three message handlers take the whole list, an added buff and a removed one; they
 * change the icon objects and `_buffList` together and then refresh the stat window and, where
 * asked, the rows of the buff window. Changes to the icons merely mark the table for a new layout,
 * which is done later in `OnLateUpdate`. The queries skip icons that are gone or have no row.
 */
#include "combat/buffs/BuffListUI.h"

#include "combat/buffs/BuffInfoUI.h"
#include "combat/buffs/BuffTable.h"
#include "maps/character/CharacterInfoUI.h"
#include "network/PacketManager.h"
#include "widgets/TableLayout.h"
#include "wire/SkillMessages.h"
#include "world/actor/Character.h"
#include "world/manager/WorldManager.h"

namespace vosk {
namespace {

// Null while there is no world or no player character in it.
Character* OwnActor() { return WorldManager::Instance ? WorldManager::Instance->_playerCharacter.Get() : nullptr; }

/// The buffs whose lasting effect an actor takes on when it gets them.
void AddStatusEffect(Character& actor, BuffTypeEnum type) {
    switch (type) {
        case kBuffType_WordLock:
            actor.AddWordLockEffect();
            break;
        case kBuffType_UltiamteProtection:
            actor.AddUltiamteProtectionEffect();
            break;
        case kBuffType_KillingAura:
            actor.AddKillingAuraEffect();
            break;
        case kBuffType_BanPosition:
            actor.AddBanPositionEffect();
            break;
        default:
            break;
    }
}

}  // namespace

void BuffListUI::Declare(ClassInfo& type) { VOSK_FIELDS(Table_BuffList, Res_BuffIconUI); }

void BuffListUI::OnCreate() {
    Table_BuffList->Object().DestroyChildrenNow();
    VOSK_HANDLE(S2C_BuffList);
    VOSK_HANDLE(S2C_AddBuff);
    VOSK_HANDLE(S2C_RemoveBuff);
}

void BuffListUI::OnLateUpdate() {
    // Reads and clears the mark in one step, so several changes before a late update cost a single
    // layout.
    if (std::exchange(_isBuffIconReposition, false)) Table_BuffList->Reposition();
}

// The stat window is updated on every call because its values may depend on the buffs. Rebuilding
// the rows is optional, as it also drops the selected row.
void BuffListUI::RefreshWindows(bool rebuildRows) {
    if (CharacterInfoUI::Instance && CharacterInfoUI::Instance->IsCreated())
        CharacterInfoUI::Instance->UpdateStatInfoUI();
    if (rebuildRows && BuffInfoUI::Instance && BuffInfoUI::Instance->IsCreated()) BuffInfoUI::Instance->UpdateSlot();
}

void BuffListUI::Recv_S2C_BuffList(std::vector<BuffInfo> buffInfoes) {
    // The list from the server replaces the old one, so icons of buffs that are not in it
    // disappear.
    RemoveAllBuffIcon();
    // The windows are refreshed once, for the whole list.
    for (const BuffInfo& info : buffInfoes) PutBuffIcon(info);
    _isBuffIconReposition = true;
    RefreshWindows(false);
    CheckBuffListNull();
}

void BuffListUI::Recv_S2C_AddBuff(int64_t characterUID, BuffInfo buffInfo) {
    const BuffTableData* row = BuffTable::GetProperty(buffInfo.tableID);
    CheckBuffListNull();
    if (row) {
        Character* actor =
            WorldManager::Instance ? WorldManager::Instance->FindCharacterFromUID(characterUID) : nullptr;
        // The notice names a character by its UID. An icon is made when that is the player's own
        // actor, whereas the effects further down go to whichever actor was found.
        if (actor == OwnActor()) {
            // A buff that is already listed has its icon refilled in place, which keeps its
            // position and avoids a second icon for the same table id.
            if (BuffIconUI* icon = GetActiveBuffFromTableID(buffInfo.tableID)) {
                icon->SetBuffIcon(buffInfo, BuffIconType::Buff_List);
            } else {
                AddBuffIcon(buffInfo);
            }
        }
        if (actor) {
            actor->CharacterAddEffect(row->BuffEffect);
            AddStatusEffect(*actor, row->BuffType);
        }
    }
    RefreshWindows(true);
    CheckBuffListNull();
}

void BuffListUI::Recv_S2C_RemoveBuff(int32_t buffTableID) {
    CheckBuffListNull();
    if (BuffIconUI* icon = GetActiveBuffFromTableID(buffTableID)) RemoveBuffIconUI(*icon);
    RefreshWindows(false);
    CheckBuffListNull();
}

void BuffListUI::AddBuffIcon(const BuffInfo& info) {
    if (PutBuffIcon(info)) RefreshWindows(false);
}

bool BuffListUI::PutBuffIcon(const BuffInfo& info) {
    // An icon needs its row for its picture and its time.
    if (!BuffTable::GetProperty(info.tableID)) return false;
    BuffIconUI& icon = Instantiate(Res_BuffIconUI, &Table_BuffList->Object());
    icon.SetActive(true);
    icon.SetBuffIcon(info, BuffIconType::Buff_List);
    _buffList.emplace_back(&icon);
    _isBuffIconReposition = true;
    return true;
}

void BuffListUI::RemoveBuffIconUI(BuffIconUI& icon) {
    icon.StopAllRoutines();
    // The entry is erased while the icon still exists, because `icon` must not be used after
    // `DestroyNow`. The windows come last, as they read the shortened list.
    std::erase(_buffList, Ref<BuffIconUI>(&icon));
    icon.Object().DestroyNow();
    _isBuffIconReposition = true;
    RefreshWindows(true);
}

void BuffListUI::RemoveAllBuffIcon() {
    // Empties the member before the first icon is destroyed, so that anything asking the list
    // meanwhile finds it empty rather than half removed.
    for (const Ref<BuffIconUI>& icon : std::exchange(_buffList, {})) {
        if (icon) icon->Object().DestroyNow();
    }
    _isBuffIconReposition = true;
    RefreshWindows(false);
}

void BuffListUI::CheckBuffListNull() {
    std::erase_if(_buffList, [](const Ref<BuffIconUI>& icon) { return !icon; });
}

int32_t BuffListUI::GetBuffOptionValue(OptionTypeEnum type) const {
    int32_t sum = 0;
    for (const Ref<BuffIconUI>& icon : _buffList) {
        if (!icon || !icon->_tableData) continue;
        // Two buffs with values of 5 and 10 for this type add up to 15; a buff without the option
        // adds nothing.
        if (const OptionInfo* option = icon->_tableData->GetOptionInfo(type)) sum += option->OptionValue;
    }
    return sum;
}

bool BuffListUI::IsMagicDollActive() const { return GetActiveBuffFromBuffType(kBuffType_MagicDoll) != nullptr; }

bool BuffListUI::IsTransformlActive() const { return GetActiveBuffFromBuffType(kBuffType_Transform) != nullptr; }

BuffIconUI* BuffListUI::GetActiveBuffFromTableID(int32_t tableID) const {
    for (const Ref<BuffIconUI>& icon : _buffList) {
        // Compares the row's id, so an icon without a row cannot be found here.
        if (icon && icon->_tableData && icon->_tableData->ID == tableID) return icon;
    }
    return nullptr;
}

BuffIconUI* BuffListUI::GetActiveBuffFromBuffType(BuffTypeEnum type) const {
    for (const Ref<BuffIconUI>& icon : _buffList) {
        // Several active buffs may share a type; the one that arrived first is returned.
        if (icon && icon->_tableData && icon->_tableData->BuffType == type) return icon;
    }
    return nullptr;
}

}  // namespace vosk
