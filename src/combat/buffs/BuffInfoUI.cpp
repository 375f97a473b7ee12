/*
 * Runs the window that lists the player's buffs and remembers which row is selected. Opening it
 * closes or reorders the windows it shares the screen with, then rebuilds the rows from the HUD's
 * icons in `BuffListUI`, with a separate icon copy for each row. The selection is an index into
 * those rows, which the detail window reads through `SelectedSlot`; a rebuild or closing the
 * window resets it to -1, since the index would otherwise point at a different buff.
 */
#include "combat/buffs/BuffInfoUI.h"

#include "combat/buffs/BuffIconUI.h"
#include "combat/buffs/BuffInfoDetailUI.h"
#include "combat/buffs/BuffInfoSlotUI.h"
#include "combat/buffs/BuffListUI.h"
#include "combat/settings/NearByTargetSettingUI.h"
#include "items/inventory/InventoryUI.h"
#include "maps/character/CharacterInfoUI.h"
#include "social/chat/ChattingUI.h"
#include "ui/hud/MainUI.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/TableLayout.h"

namespace vosk {

void BuffInfoUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(ScrollTable_Buff, Obj_Empty, Obj_BuffDetail, Prefab_BuffSlot, Prefab_BuffIcon);
    VOSK_METHODS(OnClick_Close, OnClick_BtnBuffDetail, OnClick_BuffDetailWndEnter);
}

void BuffInfoUI::OnCreate() {
    SetActive(false);
    List_BuffInfoSlot.Bind(Prefab_BuffSlot, ScrollTable_Buff->Object());
    // Whatever children the table was laid out with are removed, so it starts without rows.
    ScrollTable_Buff->Object().DestroyChildrenNow();
}

void BuffInfoUI::Show() {
    WindowUI::Show();
    // It takes the place of these, and leaves them be when one of them is missing.
    if (!TopInfoUI::Instance || !CharacterInfoUI::Instance || !ChattingUI::Instance || !InventoryUI::Instance ||
        !NearByTargetSettingUI::Instance) {
        return;
    }
    // Closed through the window stack, and only when open: the inventory clears its new marks as it closes.
    if (CharacterInfoUI::Instance->IsActive()) CharacterInfoUI::Instance->Hide();
    // The chat window only: the chat itself goes on filing lines and keeps its button on the HUD.
    ChattingUI::Instance->HideWindow();
    if (InventoryUI::Instance->IsActive()) InventoryUI::Instance->Hide();
    TopInfoUI::Instance->DepthCtrl_SubInfo(TopInfoUI::kSubInfoBelowWindows);
    NearByTargetSettingUI::Instance->OnClick_Close();
    UpdateSlot();
}

void BuffInfoUI::Hide() {
    WindowUI::Hide();
    ScrollTable_Buff->Reposition();
    i_SelectedIndex = -1;
    if (!TopInfoUI::Instance) return;
    TopInfoUI::Instance->DepthCtrl_SubInfo(TopInfoUI::kSubInfoAboveWindows);
    if (Obj_BuffDetail->IsActive()) Obj_BuffDetail->Hide();
}

void BuffInfoUI::ClearSlot() {
    List_BuffInfoSlot.Clear();
    ScrollTable_Buff->Object().DestroyChildrenNow();
}

void BuffInfoUI::UpdateSlot() {
    ClearSlot();
    const auto* icons = BuffListUI::Instance ? BuffListUI::Instance->Get_Bufflist() : nullptr;
    // `Get_Bufflist` gives null for an empty list too, so one test covers a missing HUD list and a
    // player without buffs.
    Obj_Empty->SetActive(!icons);
    if (!MainUI::Instance || !icons) return;
    for (const Ref<BuffIconUI>& hudIcon : *icons) {
        // The list can hold references to icons that are gone until `CheckBuffListNull` drops
        // them.
        if (!hudIcon) continue;
        BuffInfoSlotUI& row = List_BuffInfoSlot.Add();
        BuffIconUI& icon = Instantiate(Prefab_BuffIcon, &row.IconSlot());
        icon.SetActive(true);
        // With this type the copy draws no time of its own, and its button is off, so clicks are
        // left to the row.
        icon.SetBuffIcon(*hudIcon, BuffIconType::Buff_None);
        row.Set_Slot(icon);
        // Counts the rows made, not the HUD's icons, so that the number is a valid index even
        // after a skip: a first icon, a missing one and a third give the rows 0 and 1.
        row.SetNumbering(static_cast<int>(List_BuffInfoSlot.size()) - 1);
        row.ShowSelected(false);
    }
    i_SelectedIndex = -1;
    ScrollTable_Buff->Reposition();
}

BuffInfoSlotUI* BuffInfoUI::SelectedSlot() const {
    if (i_SelectedIndex < 0 || i_SelectedIndex >= std::ssize(List_BuffInfoSlot)) return nullptr;
    return &List_BuffInfoSlot[i_SelectedIndex];
}

void BuffInfoUI::Slot_TurnOnAndOff_Progress(int index) {
    // With three rows and row 1 selected, index 2 moves the highlight from 1 to 2, while index 3
    // returns before the highlight is touched. Index 1 turns it off and on again, so clicking the
    // selected row keeps it selected.
    if (i_SelectedIndex != -1) {
        if (index > std::ssize(List_BuffInfoSlot) - 1) return;
        if (BuffInfoSlotUI* old = SelectedSlot()) old->ShowSelected(false);
    }
    if (index < 0 || index >= std::ssize(List_BuffInfoSlot)) return;
    i_SelectedIndex = index;
    List_BuffInfoSlot[index].ShowSelected(true);
}

void BuffInfoUI::OnClick_BtnBuffDetail() {
    if (SelectedSlot() && !Obj_BuffDetail->IsActive()) Obj_BuffDetail->Show();
}

BuffInfoDetailUI& BuffInfoUI::Detail() const { return *Obj_BuffDetail; }

void BuffInfoUI::OnClick_BuffDetailWndEnter() { Obj_BuffDetail->Hide(); }

}  // namespace vosk
