/*
 * Fills the bar from the server's list of slot records and drives what happens on it over time:
 * the HP potion, automatic use and the long press that clears a slot. Show requests the list, its
 * arrival replaces the records and reloads the slots, and a later single change patches one record
 * and reloads again. Slots in automatic use are also kept in a second list, which is sorted in the
 * late update. The potion step comes first in a frame and can end it for all the others.
 */
#include "combat/quickslots/QuickSlotUI.h"

#include "combat/quickslots/QuickSlot.h"
#include "combat/quickslots/QuickSlotPanelUI.h"
#include "combat/settings/HunttingSettingUI.h"
#include "combat/sleep/SleepModeUI.h"
#include "engine/text/Format.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/GlobalTable.h"
#include "items/data/ClientItemInfo.h"
#include "items/inventory/ItemInven.h"
#include "items/slot/ItemSlotUI.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "ui/hud/MenuInfoTable.h"
#include "ui/settings/GameSoundNotiUI.h"
#include "ui/settings/SettingUI.h"
#include "ui/shared/Messages.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/Label.h"
#include "widgets/Panel.h"
#include "widgets/Sprite.h"
#include "wire/SkillMessages.h"
#include "world/actor/Character.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

// A tap shorter than this shows no ring.
constexpr double kRingDelay = 0.2;
/// A page drag of more than this many units is no long press.
constexpr float kPressSlide = 20;
/// Above the sleep screen.
constexpr int kPotionPanelAboveSleep = 460;
constexpr int32_t kSettingsMenuRow = 19;

Character* OwnActor() { return WorldManager::Instance ? WorldManager::Instance->_playerCharacter.Get() : nullptr; }

// With a rate of 0.5 and 1000 maximum HP, 499 is low and 500 is not. Until the settings and the
// character exist, HP does not count as low.
bool IsHpLow() {
    if (!HunttingSettingUI::Instance || !MyCharacterInfo::Instance) return false;
    const CharacterStatsInfo& stats = MyCharacterInfo::Instance->_characterStatsInfo;
    return HunttingSettingUI::Instance->HpRecoveryRate() * static_cast<float>(stats._maxHp) >
           static_cast<float>(stats._hp);
}

bool IsSleeping() { return SettingUI::Instance && SleepModeUI::Instance && SettingUI::Instance->IsSleepModeStarted(); }

}  // namespace

void QuickSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(_quickSlots, Panel_HpPotion, ItemSlot_HpPotion);
    VOSK_METHODS(OnClickHpPotionSlot);
}

void QuickSlotUI::OnCreate() {
    SetActive(false);
    VOSK_HANDLE(S2C_QuickSlot_Info);
    ItemSlot_HpPotion->SetButton();
    ItemSlot_HpPotion->SetButtonClickEvent([this] { OnClickHpPotionSlot(); });
    ItemSlot_HpPotion->SetItemSlotUIType(ItemSlotUI::kQuickPotion);
    ItemSlot_HpPotion->SetDropAction([](ItemSlotUI&) { Instance->UpdateHpPotionSlot(); });
    ItemSlot_HpPotion->SetThresholdAction([](ItemSlotUI& slot) {
        slot.Label_On->SetActive(true);
        if (HunttingSettingUI::Instance) {
            slot.Label_On->SetText(Format("{0:F0}%", HunttingSettingUI::Instance->HpRecoveryRate() * 100));
        }
    });
    ItemSlot_HpPotion->SetEmptySlot();
    buffCheckTime = GlobalTable::Note("BuffPreLoadTime");
    // Remembered so that the panel can return to it after sleep mode.
    _hpPotionDepth = Panel_HpPotion->Depth();
}

// The quick slots wait for the server's answer; the potion slot depends on the inventory instead
// and is filled at once.
void QuickSlotUI::Show() {
    SetActive(true);
    Network::Send(PacketHelper::C2S_QuickSlot_Info_Send);
    UpdateHpPotionSlot();
}

// The slots keep their contents; the list requested by the next Show replaces them.
void QuickSlotUI::Hide() {
    _quickSlotInfoList.clear();
    SetActive(false);
}

void QuickSlotUI::AllHideRedDot() {
    _quickSlotInfoList.clear();
    for (const Ref<QuickSlot>& slot : _quickSlots) {
        slot->ItemSlot_QuickSlot->Sprite_RedDot->SetActive(false);
        slot->ClearSlot();
    }
    _quickSlotList.clear();
}

void QuickSlotUI::OnUpdate() {
    // While the player is dead or stunned, the rest of the frame is skipped, the long press
    // included.
    if (!UseHpPotion()) return;
    FollowSleepMode();
    WarnOfFewPotions();
    UpdateAutoSlots();
    if (actionClickSkillSlot) {
        // It may replace or clear itself.
        const std::function<void()> action = actionClickSkillSlot;
        action();
    }
    UpdateLongPress();
}

void QuickSlotUI::OnLateUpdate() {
    // Reading the flag also clears it, so several additions in one frame cost a single sort.
    if (!std::exchange(isUpdateSlotList, false)) return;
    std::ranges::sort(_quickSlotList,
                      [](const Ref<QuickSlot>& a, const Ref<QuickSlot>& b) { return QuickSlotSort(*a, *b); });
}

bool QuickSlotUI::UseHpPotion() {
    const Character* actor = OwnActor();
    // No character yet is no reason to stop the frame: the other steps still run.
    if (!MyCharacterInfo::Instance || !actor) return true;
    if (actor->IsDead() || actor->IsCurrentState(CharacterStateType::eStun)) return false;
    // No setting turns this off; the item's cool-down paces it.
    if (IsHpLow() && !ItemSlot_HpPotion->IsEmpty()) {
        ItemSlot_HpPotion->UseSlotItem(true);
        ItemSlot_HpPotion->SetButton();
    }
    return true;
}

void QuickSlotUI::FollowSleepMode() {
    const bool isSleeping = IsSleeping();
    // The depth is written on a change of state, not in each frame.
    if (isSleeping == _isSet) return;
    _isSet = isSleeping;
    Panel_HpPotion->SetDepth(isSleeping ? kPotionPanelAboveSleep : _hpPotionDepth);
}

void QuickSlotUI::SetHpPotionPanelDepth(int depth) {
    _hpPotionDepth = depth;
    // During sleep mode the new depth is just stored; FollowSleepMode applies it on waking.
    if (!_isSet) Panel_HpPotion->SetDepth(depth);
}

void QuickSlotUI::WarnOfFewPotions() {
    const GameSoundNotiUI* sound = GameSoundNotiUI::Instance;
    if (!sound || !sound->IsHpPotionCountNoti) return;
    if (Time::RealNow() - _lastHpPotionCountNotiTIme < kHpPotionCountNotiInterval) return;
    const ClientItemInfo* potion = ItemSlot_HpPotion->_item.get();
    // A limit of 10 warns at 10 potions and is silent at 11. An empty slot warns too. The time is
    // noted only when the sound plays, so a stock that falls to the limit after a quiet spell is
    // reported without delay.
    if (potion && potion->Count() > sound->HpPotionCount) return;
    _lastHpPotionCountNotiTIme = Time::RealNow();
    SoundManager::Instance->PlaySoundIgnoreVolume("NotEnoughHpPotion");
}

void QuickSlotUI::UpdateAutoSlots() {
    // Reset before the slots run, so that the last frame's distance does not carry over.
    if (MyCharacterInfo::Instance) MyCharacterInfo::Instance->SetAttackDistance(-1);
    // Walks a copy, because a slot that is added or removed during its update would change the
    // list under the loop.
    for (const Ref<QuickSlot>& slot : std::vector(_quickSlotList)) {
        if (slot) slot->UpdateAuto();
    }
}

void QuickSlotUI::UpdateLongPress() {
    if (!_isPressed || !_currentClickSlot || _currentClickSlot->ItemSlot_QuickSlot->IsEmpty()) return;
    QuickSlot& slot = *_currentClickSlot;
    const bool slid = slot._panelUI && std::abs(slot._panelUI->StripX() - _startPosX) > kPressSlide;
    // Turning the page or switching automatic use, which changes the slot's height, rules out a
    // long press.
    if (slid || slot.SlotY() != _startPosY) {
        slot.ShowBar(false);
        return;
    }
    const double held = Time::RealNow() - _pressedTime;
    if (held > kRingDelay) slot.ShowBar(true);
    // The seconds held serve directly as the fill because kSlotResetTime is 1; with another limit
    // they would have to be divided by it.
    slot.SetFillAmount(static_cast<float>(held));
    if (held <= kSlotResetTime) return;
    slot.DeactivateItemToggle();
    // Clears and announces once per press; OnReleaseSlot arms it again.
    if (std::exchange(isResetCompleted, true)) return;
    slot.RemoveSelectedQuickSlot();
    Toast("Msg_QuickSlot_IndiReset");
}

// Records where the strip and the slot are now, since UpdateLongPress compares against these to
// tell a hold from a swipe.
void QuickSlotUI::OnPressSlot(QuickSlot& slot) {
    _currentClickSlot = &slot;
    _isPressed = true;
    _pressedTime = Time::RealNow();
    _startPosX = slot._panelUI ? slot._panelUI->StripX() : 0;
    _startPosY = slot.SlotY();
}

void QuickSlotUI::OnReleaseSlot() {
    if (_currentClickSlot) _currentClickSlot->ShowBar(false);
    _currentClickSlot = nullptr;
    _isPressed = false;
    isResetCompleted = false;
}

void QuickSlotUI::Recv_S2C_QuickSlot_Info(std::vector<QuickSlotInfo> slotInfos) {
    // The new list may be shorter than the bar, and loading does not touch the slots beyond its
    // end.
    for (const Ref<QuickSlot>& slot : _quickSlots) slot->ClearSlot();
    _quickSlotInfoList = std::move(slotInfos);
    // Later changes look their slot up by index.
    if (_quickSlotInfoList.empty()) {
        for (size_t i = 0; i < _quickSlots.size(); ++i) _quickSlotInfoList.push_back({static_cast<uint8_t>(i), 0, 0});
    }
    LoadQuickSlotData(true);
}

// Takes records by position, while SlotInfoChage finds them by their own index, so the list has to
// be in index order for both to mean the same slot.
void QuickSlotUI::LoadQuickSlotData(bool isChange) {
    const size_t count = std::min(_quickSlots.size(), _quickSlotInfoList.size());
    for (size_t i = 0; i < count; ++i) {
        QuickSlot& slot = *_quickSlots[i];
        const QuickSlotInfo& info = _quickSlotInfoList[i];
        const int index = static_cast<int>(i);
        // Template ids and skill ids travel in the low half.
        const auto id = static_cast<int32_t>(info._slotValue);
        switch (info._slotType) {
            case QuickSlot::kItem:
                slot.SetQuickSlotItem(index, info._slotValue, 0, isChange);
                break;
            case QuickSlot::kItemTemplate:
                slot.SetQuickSlotItem(index, 0, id, isChange);
                break;
            case QuickSlot::kSkill:
                slot.SetQuickSlotSkill(index, id, isChange);
                break;
            default:
                // Passes false whatever `isChange` is, so that an empty slot stores no automatic
                // flag.
                slot.SetQuickSlotItem(index, 0, 0, false);
                break;
        }
    }
    UpdateHpPotionSlot();
}

void QuickSlotUI::SlotInfoChage(uint8_t slotIdx, uint8_t slotType, int64_t slotValue) {
    // An index without a record changes nothing in the list, but the bar is still reloaded.
    const auto record = std::ranges::find(_quickSlotInfoList, slotIdx, &QuickSlotInfo::_slotIdx);
    if (record != _quickSlotInfoList.end()) {
        record->_slotType = slotType;
        record->_slotValue = slotValue;
    }
    LoadQuickSlotData(true);
}

void QuickSlotUI::ClearAllQuickSlot() { Network::Send(PacketHelper::C2S_QuickSlot_Reset_Send); }

void QuickSlotUI::SetEmptyFromSlot(const ItemSlotUI& itemSlot) {
    for (const Ref<QuickSlot>& slot : _quickSlots) {
        // Compares the widget itself, not the item, so other slots with the same item are left
        // alone.
        if (slot->ItemSlot_QuickSlot.Get() == &itemSlot) slot->SetEmpty();
    }
}

void QuickSlotUI::AddQuickSlot(QuickSlot& slot) {
    if (std::ranges::find(_quickSlotList, Ref<QuickSlot>(&slot)) == _quickSlotList.end()) {
        _quickSlotList.emplace_back(&slot);
    }
    // Set for a slot already listed too, because its kind of use may have changed and with it its
    // place in the order.
    isUpdateSlotList = true;
}

// Erasing keeps the order of the rest, so no new sort is needed.
void QuickSlotUI::RemoveQuickSlot(QuickSlot& slot) { std::erase(_quickSlotList, Ref<QuickSlot>(&slot)); }

void QuickSlotUI::QuickSlotStop(int itemSubType) {
    for (const Ref<QuickSlot>& slot : _quickSlots) {
        // Slots without an item template, such as those of skills, are passed over.
        if (slot->IsAuto() && slot->TableData() && slot->TableData()->ItemSubType == itemSubType) {
            slot->SetAuto(false, true);
        }
    }
}

// Buff slots 5 and 2 with an attack slot 0 come out as 2, 5, 0. The index settles ties, which
// keeps the order the same from sort to sort.
bool QuickSlotUI::QuickSlotSort(const QuickSlot& a, const QuickSlot& b) {
    const bool aIsBuff = a.GetAutoUseType() == QuickSlot::kAutoUseType_Buff;
    const bool bIsBuff = b.GetAutoUseType() == QuickSlot::kAutoUseType_Buff;
    if (aIsBuff != bIsBuff) return aIsBuff;
    return a.SlotIndex() < b.SlotIndex();
}

void QuickSlotUI::MarkSlots(bool marked) {
    for (const Ref<QuickSlot>& slot : _quickSlots) {
        marked ? slot->ItemSlot_QuickSlot->ShowSelected() : slot->ItemSlot_QuickSlot->HideSelected();
    }
}

void QuickSlotUI::UpdateHpPotionSlot() {
    if (!MyCharacterInfo::Instance || !ItemInven::Instance) return;
    // A negative id means that the table has not been read yet.
    if (_hpPotionItemTID < 0) {
        _hpPotionItemTID = GlobalTable::Note("PotionItemTID_Normal");
        _hpPotionItemTID2 = GlobalTable::Note("PotionItemTID_Beginner");
    }
    const int level = MyCharacterInfo::Instance->_characterInfo._chrLevel;
    const ItemTableData* beginner = ItemTable::GetProperty(_hpPotionItemTID2);
    // A LevelMax of 0 sets no limit; one of 30 still admits level 30 but not 31. The beginner's
    // potion goes first while it is allowed and held, then the normal one.
    if (beginner && (beginner->LevelMax == 0 || beginner->LevelMax >= level)) {
        if (ItemPtr held = ItemInven::Instance->GetItemInfoFromTableID(_hpPotionItemTID2)) {
            ItemSlot_HpPotion->SetSlotInfo(held);
            return;
        }
    }
    if (ItemPtr held = ItemInven::Instance->GetItemInfoFromTableID(_hpPotionItemTID)) {
        ItemSlot_HpPotion->SetSlotInfo(held);
    } else if (const ItemTableData* normal = ItemTable::GetProperty(_hpPotionItemTID)) {
        // Emptied first, so that a used-up potion does not stay in the slot behind the faint icon.
        ItemSlot_HpPotion->SetEmptySlot();
        ItemSlot_HpPotion->SetIcon(*normal, Color{1, 1, 1, 0.5f});
    }
}

void QuickSlotUI::OnClickHpPotionSlot() {
    if (!IsSleeping() && SettingUI::Instance) {
        if (TopInfoUI::Instance) TopInfoUI::Instance->AllHideShowWindow();
        // Set before the window opens, so that it can already be read during the opening. In sleep
        // mode nothing opens and just the sound plays.
        isSettingOpen = true;
        SettingUI::Instance->OpenSettingUIShortCut(SettingUI::kHuntingTab, SettingUI::kRecoveryPage);
    }
    SoundManager::Instance->PlaySound(MenuInfoTable::GetSoundRes(kSettingsMenuRow));
}

}  // namespace vosk
