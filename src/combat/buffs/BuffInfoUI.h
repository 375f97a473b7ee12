#pragma once

#include "ui/shared/RowList.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

class BuffIconUI;
class BuffInfoDetailUI;
class BuffInfoSlotUI;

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
    void Slot_TurnOnAndOff_Progress(int index);
    /// Opens the selected buff's details, unless some are open.
    void OnClick_BtnBuffDetail();

private:
    void OnClick_Close() { Hide(); }
    void OnClick_BuffDetailWndEnter();

    Ref<SceneObject> ScrollTable_Buff, Obj_Empty;
    Ref<BuffInfoDetailUI> Obj_BuffDetail;
    Ref<BuffInfoSlotUI> Prefab_BuffSlot;
    RowList<BuffInfoSlotUI> List_BuffInfoSlot;
    int i_SelectedIndex = -1;
};

}  // namespace vosk
