#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class BuffIconUI;
class Label;

/// A row of the buff window: the buff's icon, name and remaining time.
class BuffInfoSlotUI : public Component {
    VOSK_COMPONENT(BuffInfoSlotUI, Component)

public:
    void OnUpdate() override;

    void Set_Slot(BuffIconUI& icon);
    int Numbering() const { return i_NowMyNumbering; }
    void SetNumbering(int number) { i_NowMyNumbering = number; }
    void ShowSelected(bool shown);
    BuffIconUI* Icon() const { return Obj_BuffIconUI; }
    /// Where the row's icon goes.
    SceneObject& IconSlot() const { return *Obj_IconSlot; }

private:
    void UpdateTimeLabel();
    void OnClick_BuffSlot();

    Ref<Label> Label_Name, Label_Timer;
    Ref<SceneObject> Obj_SelectedFx, Obj_IconSlot;
    Ref<BuffIconUI> Obj_BuffIconUI;
    int i_NowMyNumbering = 0;
};

}  // namespace vosk
