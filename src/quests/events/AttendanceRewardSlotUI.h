#pragma once

#include "engine/scene/Component.h"
#include "items/data/ClientItemInfo.h"

namespace vosk {

class ItemSlotUI;
class Label;
class ScrollView;

/// One reward cell: of an event's step or of the daily calendar. The calendar's cell shows its day and a stamp on the
/// day just taken.
class AttendanceRewardSlotUI : public Component {
    VOSK_COMPONENT(AttendanceRewardSlotUI, Component)

public:
    /// The toggle groups of the cells' items.
    static constexpr int kCalendarGroup = 401, kEventGroup = 671;

    void SetSlot(uint8_t day, int32_t itemTableID, int64_t itemCount, bool isReceived, bool isReceive,
                 ScrollView* scrollView, bool isEvent);
    const ItemPtr& Item() const { return _item; }
    bool IsReceivedShown() const;
    bool IsClearShown() const;
    void HideClear();

private:
    Ref<Label> Label_Day;
    Ref<SceneObject> Sprite_Clear, Sprite_Received;
    Ref<ItemSlotUI> ItemSlot;
    ItemPtr _item;
};

/// One day of the special calendar; a day still to come wears a decoration.
class SpecialAttendanceRewardSlotUI : public Component {
    VOSK_COMPONENT(SpecialAttendanceRewardSlotUI, Component)

public:
    void SetSlot(uint8_t day, int32_t itemTableID, int64_t itemCount, bool isReceived, bool isReceive);
    void SetDecoBGActive(bool flag);
    bool IsReceivedShown() const;
    bool IsClearShown() const;
    bool IsDecoShown() const;

private:
    Ref<Label> Label_Day;
    Ref<SceneObject> Sprite_Clear, Sprite_Received, Sprite_DecoBG;
    Ref<ItemSlotUI> ItemSlot;
    ItemPtr _item;
};

/// Fills a calendar's cells from its table: day i + 1 in cell i. A day just taken (`isNew`) is the last counted one,
/// stamped; otherwise every counted day shows taken. A cell without a day row keeps what it showed.
template <class Table, class Cell>
void FillCalendar(const std::vector<Ref<Cell>>& cells, int count, bool isNew) {
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        const auto* row = Table::GetProperty(i + 1);
        if (!row) continue;
        const bool isReceived = isNew ? i < count - 1 : i < count;
        const bool isReceive = isNew && i == count - 1;
        if constexpr (std::is_same_v<Cell, AttendanceRewardSlotUI>) {
            cells[i]->SetSlot(static_cast<uint8_t>(row->ID), row->RewardItemTID, row->RewardItemCount, isReceived,
                              isReceive, nullptr, false);
        } else {
            cells[i]->SetSlot(static_cast<uint8_t>(row->ID), row->RewardItemTID, row->RewardItemCount, isReceived,
                              isReceive);
        }
    }
}

}  // namespace vosk
