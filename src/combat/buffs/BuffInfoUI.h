#pragma once

#include "ui/shared/RowList.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

class BuffIconUI;
class BuffInfoDetailUI;
class BuffInfoSlotUI;
class TableLayout;

/// The window that lists the player's buffs.
class BuffInfoUI : public WindowUI {
    VOSK_COMPONENT(BuffInfoUI, WindowUI)

public:
    static inline Ref<BuffInfoUI> Instance;

    void OnCreate() override;
    void Show() override;
    void Hide() override;
    void ShowToggle() { IsActive() ? Hide() : Show(); }
    /// Rebuilds the rows, with none selected.
    void UpdateSlot();

    /// -1 for none.
    int SelectedIndex() const { return i_SelectedIndex; }
    /// The row that is selected, or null.
    BuffInfoSlotUI* SelectedSlot() const;
    /// An index beyond the rows is ignored while another row is selected.
    void Slot_TurnOnAndOff_Progress(int index);
    /// Opens the selected buff's details.
    void OnClick_BtnBuffDetail();
    BuffInfoDetailUI& Detail() const;

private:
    void OnClick_Close() { Hide(); }
    void OnClick_BuffDetailWndEnter();
    void ClearSlot();

    Ref<TableLayout> ScrollTable_Buff;
    Ref<SceneObject> Obj_Empty;
    Ref<BuffInfoDetailUI> Obj_BuffDetail;
    Ref<BuffInfoSlotUI> Prefab_BuffSlot;
    Ref<BuffIconUI> Prefab_BuffIcon;
    RowList<BuffInfoSlotUI> List_BuffInfoSlot;
    int i_SelectedIndex = -1;
};

}  // namespace vosk
