/*
 * Fills the reward cells of the attendance calendars and events. Each cell keeps one display item,
 * made on first use and refilled by later SetSlot calls, and hands it to its ItemSlot. Two flags,
 * already received and being received now, decide which sprites show.
 */
#include "quests/events/AttendanceRewardSlotUI.h"

#include "items/slot/ItemSlotUI.h"
#include "widgets/Label.h"

namespace vosk {
namespace {

/// A reward that nobody owns yet.
ItemPtr& Reward(ItemPtr& item, int32_t itemTableID, int64_t itemCount) {
    const ItemInfo shown{._uid = -1, ._tableID = itemTableID, ._itemCount = itemCount, ._equipSlot = kEquipSlot_None};
    // Takes the cell's pointer by reference, so the first call leaves the new item in the cell.
    // Later calls change that same item, and whoever holds it sees the new reward.
    if (!item) item = ClientItemInfo::Create(shown);
    item->SetIteminfo(shown);
    return item;
}

}  // namespace

void AttendanceRewardSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_Day, Sprite_Clear, Sprite_Received, ItemSlot);
}

void AttendanceRewardSlotUI::SetSlot(uint8_t day, int32_t itemTableID, int64_t itemCount, bool isReceived,
                                     bool isReceive, ScrollView* scrollView, bool isEvent) {
    ItemSlot->SetSlotInfo(Reward(_item, itemTableID, itemCount), scrollView, true);
    ItemSlot->SetToggle();
    ItemSlot->SetToggleGroup(isEvent ? kEventGroup : kCalendarGroup);
    ItemSlot->SetItemSlotUIType(ItemSlotUI::kDefault);
    Label_Day->SetText(std::to_string(day));
    Label_Day->SetActive(!isEvent);
    Sprite_Received->SetActive(isReceived);
    // The stamp is for a calendar day being taken right now. An event cell never shows it,
    // whatever isReceive says.
    Sprite_Clear->SetActive(!isEvent && !isReceived && isReceive);
}

bool AttendanceRewardSlotUI::IsReceivedShown() const { return Sprite_Received->IsActive(); }
bool AttendanceRewardSlotUI::IsClearShown() const { return Sprite_Clear->IsActive(); }
void AttendanceRewardSlotUI::HideClear() { Sprite_Clear->SetActive(false); }

void SpecialAttendanceRewardSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_Day, Sprite_Clear, Sprite_Received, Sprite_DecoBG, ItemSlot);
}

void SpecialAttendanceRewardSlotUI::SetSlot(uint8_t day, int32_t itemTableID, int64_t itemCount, bool isReceived,
                                            bool isReceive) {
    ItemSlot->SetSlotInfo(Reward(_item, itemTableID, itemCount));
    ItemSlot->SetButton();
    ItemSlot->SetItemSlotUIType(ItemSlotUI::kDefault);
    Label_Day->SetText(std::to_string(day));
    Sprite_Received->SetActive(isReceived);
    Sprite_Clear->SetActive(!isReceived && isReceive);
    // Exactly one of the three sprites shows after this: received, the stamp for today, or the
    // decoration for a day that is neither. SetDecoBGActive can change that afterwards.
    Sprite_DecoBG->SetActive(!isReceived && !isReceive);
}

void SpecialAttendanceRewardSlotUI::SetDecoBGActive(bool flag) { Sprite_DecoBG->SetActive(flag); }

bool SpecialAttendanceRewardSlotUI::IsReceivedShown() const { return Sprite_Received->IsActive(); }
bool SpecialAttendanceRewardSlotUI::IsClearShown() const { return Sprite_Clear->IsActive(); }
bool SpecialAttendanceRewardSlotUI::IsDecoShown() const { return Sprite_DecoBG->IsActive(); }

}  // namespace vosk
