#pragma once

#include "ui/shared/RowList.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

class ClientItemInfo;
class ItemSlotUI;
class Label;
class ScrollView;
class TableLayout;
struct SkillPromotionTableData;

/// One item that a failed promotion may give back.
class SkillFailedReturnSlotUI : public Component {
    VOSK_COMPONENT(SkillFailedReturnSlotUI, Component)

public:
    void SetSlot(int32_t itemTID, int32_t count, ScrollView* scrollView);

    Ref<ItemSlotUI> _itemSlotUI;
    Ref<Label> Label_ItemName, Label_Count;
    std::shared_ptr<ClientItemInfo> info;
};

/// Lists what a failed promotion of the chosen skill may give back.
class PopupSkillRankUpFailedReturnWindowUI : public WindowUI {
    VOSK_COMPONENT(PopupSkillRankUpFailedReturnWindowUI, WindowUI)

public:
    using WindowUI::Show;

    void OnCreate() override;
    void Show(const SkillPromotionTableData& row);
    void OnClick_Close() { Hide(); }

private:
    Ref<ScrollView> ScrollView_List;
    Ref<TableLayout> Table_List;
    Ref<SkillFailedReturnSlotUI> Res_ItemFailedReturnSlotUI;
    RowList<SkillFailedReturnSlotUI> _slotList;
};

}  // namespace vosk
