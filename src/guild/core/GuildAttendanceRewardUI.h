#pragma once

#include "guild/core/GuildPlayRewardTable.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

class Label;
class Sprite;
class TableLayout;
class Widget;

/// One row of a reward table: the counts or points it takes, its item, and whether it is the player's.
class GuildAttendanceRewardSlotUI : public Component {
    VOSK_COMPONENT(GuildAttendanceRewardSlotUI, Component)

public:
    void SetInfo(const GuildPlayRewardData& row, int64_t count);
    bool IsSelected() const;

private:
    Ref<Label> Label_Point, Label_Name, Label_Count;
    Ref<Sprite> Sprite_Icon;
    Ref<Widget> Obj_Select;
};

/// The rewards of the guild's attendance or of the player's weekly contribution, with the row that applies marked.
class GuildAttendanceRewardUI : public WindowUI {
    VOSK_COMPONENT(GuildAttendanceRewardUI, WindowUI)

public:
    enum Type { Attendance, Weelky };

    static inline Ref<GuildAttendanceRewardUI> Instance;

    void OnCreate() override;
    void OnStart() override;
    void Show(Type type);
    void Show() override { Show(Attendance); }
    void OnClick_CloseButton() { Hide(); }

    const std::vector<Ref<GuildAttendanceRewardSlotUI>>& Slots() const { return _rewardSlots; }

    /// The spacing between rows of each table.
    Vec2 PaddingAttendance{0, 6};
    Vec2 paddingWeelky{0, 1};

private:
    Ref<Label> SL_Title, SL_Tip, SL_TopTitle_1, SL_TopTitle_2, SL_TabTheScreen, Label_YesterdayAttendanceCount;
    Ref<TableLayout> Table_List;
    std::vector<Ref<GuildAttendanceRewardSlotUI>> _rewardSlots;
};

}  // namespace vosk
