#pragma once

#include "ui/shell/WindowUI.h"
#include "wire/SiegeTaxPaidInfo.h"

namespace vosk {

class Label;
class ScrollView;
class Sprite;
class TableLayout;

/// One tax payment of a castle: its round and time, the amount, and the guild it went to.
class SiegeTaxSlotUI : public Component {
    VOSK_COMPONENT(SiegeTaxSlotUI, Component)

public:
    void SetSlotData(ScrollView* scrollView, const SiegeTaxPaidInfo& info);
    void SetHighlight(bool on);
    bool IsHighlighted() const;
    void OnClickSlot();

private:
    Ref<Label> Label_Title, Label_Amount, Label_Guild;
    Ref<Sprite> Sprite_Fx;
};

/// The tax payments of the selected castle, as the server lists them. It lies over the siege window and is not on
/// the window stack.
class PopupSiegeTaxHistory : public WindowUI {
    VOSK_COMPONENT(PopupSiegeTaxHistory, WindowUI)

public:
    static inline Ref<PopupSiegeTaxHistory> Instance;

    void OnCreate() override;
    void OnStart() override;
    void Show() override;
    void Hide() override;
    void OnClick_Confirm() { Hide(); }
    void OnchangeCustomIndex(SceneObject& row);

    int NowSelectSlot = 0;
    const std::vector<Ref<SiegeTaxSlotUI>>& Rows() const { return _rows; }

private:
    void ClearRows();
    void Recv_S2C_Siege_TaxPaidInfo(int32_t siegeTID, const std::vector<SiegeTaxPaidInfo>& siegeTaxPaidInfoList);

    Ref<TableLayout> Table_TaxHistory;
    Ref<ScrollView> ScrollView_TaxHistory;
    Ref<SiegeTaxSlotUI> Obj_TaxSlot;
    Ref<Label> Label_Contents, Label_Tooltip, Label_Confirm, Label_Empty;
    std::vector<Ref<SiegeTaxSlotUI>> _rows;
};

}  // namespace vosk
