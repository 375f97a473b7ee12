/*
 * Lays out buff icons in two rows and folds them when they pass a limit. SetBuff only appends an
 * icon; Reposition then places them, and FilteringByLimitedNum hides the surplus. The last icon
 * within the limit doubles as the button that unfolds and folds the rest.
 */
#include "combat/buffs/BuffIconGrid.h"

#include "combat/buffs/BuffIconUI.h"
#include "combat/buffs/BuffTable.h"

namespace vosk {

void BuffIconGrid::Declare(ClassInfo& type) { VOSK_FIELDS(vStartPosition, vOffset, Window_LimitedNumb); }

void BuffIconGrid::OnCreate() {
    IsExtend = false;
    ClearBuffList();
}

void BuffIconGrid::ClearBuffList() {
    _buffIconList.clear();
    Object().DestroyChildrenNow();
}

void BuffIconGrid::SetBuff(const BuffInfo& info, const Ref<BuffIconUI>& iconTemplate) {
    // A buff without a table row gets no icon.
    if (!iconTemplate || !BuffTable::GetProperty(info.tableID)) return;
    BuffIconUI& icon = Instantiate(iconTemplate, &Object());
    icon.Object().SetLocalScale(Vec3(1));
    icon.SetBuffIcon(info, BuffIconType::Buff_PartyReduce);
    icon.SetActive(true);
    _buffIconList.emplace_back(&icon);
}

void BuffIconGrid::Reposition() {
    // Two rows: an icon on the first row sends the next one below it, one on the second starts the next column.
    Vec2 position = vStartPosition;
    for (const Ref<BuffIconUI>& icon : _buffIconList) {
        icon->Object().SetLocalPosition({position.x, position.y, 0});
        // With start (0, 0) and offset (30, -30) the icons go to (0, 0), (0, -30), (30, 0) and
        // (30, -30). The vertical offset must not be 0, or the column would never advance.
        if (position.y == vStartPosition.y) {
            position.y += vOffset.y;
        } else {
            position = {position.x + vOffset.x, vStartPosition.y};
        }
    }
}

void BuffIconGrid::FilteringByLimitedNum() { ShowIcons(IsOverLimit()); }

void BuffIconGrid::Extend_Icon_Ctrl(bool shown) {
    for (const Ref<BuffIconUI>& icon : _buffIconList) icon->Obj_Extend->SetActive(shown);
}

void BuffIconGrid::OnClickIcon(const BuffIconUI& icon) {
    // The limit is checked first, so the index is used only when it passes. With a limit of 5,
    // only the icon at index 4 reacts.
    if (!IsOverLimit() || _buffIconList[Window_LimitedNumb - 1] != &icon) return;
    ToggleStyleBuffSlot();
}

void BuffIconGrid::ToggleStyleBuffSlot() {
    IsExtend = !IsExtend;
    ShowIcons(!IsExtend && IsOverLimit());
}

void BuffIconGrid::ShowIcons(bool limited) {
    for (int i = 0; i < std::ssize(_buffIconList); ++i) {
        BuffIconUI& icon = *_buffIconList[i];
        if (limited) {
            // With a limit of 5 and 8 icons, 0 to 4 stay visible, 4 shows the extend face, and 5
            // to 7 are hidden.
            icon.SetActive(i < Window_LimitedNumb);
            if (i == Window_LimitedNumb - 1) icon.ShowExtendFace(true);
        } else {
            if (icon.IsExtendFace()) icon.ShowExtendFace(false);
            icon.SetActive(true);
        }
    }
}

}  // namespace vosk
