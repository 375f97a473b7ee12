/*
 * Shows one row of the buff window and keeps its time current. The row is bound to its own copy of
 * an icon, and each update takes the remaining time from the HUD's icon with the same table id. A
 * click first selects the row in the buff window by its number and then opens the details, which
 * are built from that selection.
 */
#include "combat/buffs/BuffInfoSlotUI.h"

#include "combat/buffs/BuffIconUI.h"
#include "combat/buffs/BuffInfoDetailUI.h"
#include "combat/buffs/BuffInfoUI.h"
#include "combat/buffs/BuffListUI.h"
#include "combat/buffs/BuffTable.h"
#include "foundation/util/SystemUtil.h"
#include "ui/hud/MainUI.h"
#include "widgets/Label.h"

namespace vosk {

void BuffInfoSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_Name, Label_Timer, Obj_SelectedFx, Obj_IconSlot);
    VOSK_METHODS(OnClick_BuffSlot);
}

void BuffInfoSlotUI::OnUpdate() {
    if (Obj_BuffIconUI && !Obj_BuffIconUI->IsEndless()) UpdateTimeLabel();
}

void BuffInfoSlotUI::Set_Slot(BuffIconUI& icon) {
    Label_Name->SetText(icon._tableData ? icon._tableData->Name : "");
    // Has to be set before the time label is updated, which reads the icon without a null check.
    Obj_BuffIconUI = &icon;
    UpdateTimeLabel();
    ShowSelected(false);
}

void BuffInfoSlotUI::ShowSelected(bool shown) { Obj_SelectedFx->SetActive(shown); }

void BuffInfoSlotUI::UpdateTimeLabel() {
    if (Obj_BuffIconUI->IsEndless()) {
        Label_Timer->SetText("-");
        return;
    }
    if (!BuffListUI::Instance) return;
    // The HUD's icon is the one that the server's notices keep current.
    if (const BuffIconUI* shown = BuffListUI::Instance->GetActiveBuffFromTableID(Obj_BuffIconUI->_buffinfo.tableID)) {
        // Written back to the row's own icon, so that a copy made from it for the details starts
        // with the current time. When the HUD has no such buff any more, the label keeps its last
        // text.
        Obj_BuffIconUI->SetLifeTime(shown->lifeTime());
        Label_Timer->SetText(SystemUtil::TimeString(Obj_BuffIconUI->lifeTime()));
    }
}

void BuffInfoSlotUI::OnClick_BuffSlot() {
    if (!MainUI::Instance || !BuffInfoUI::Instance) return;
    BuffInfoUI::Instance->Slot_TurnOnAndOff_Progress(i_NowMyNumbering);
    if (!BuffInfoUI::Instance->Detail().IsActive()) BuffInfoUI::Instance->Detail().Show();
}

}  // namespace vosk
