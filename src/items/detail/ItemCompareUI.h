#pragma once

#include "items/detail/ItemComparison.h"
#include "items/detail/ItemDetailInfoSlotUI.h"
#include "ui/shared/RowList.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

class ItemSlotUI;
class ScrollView;

/// A line of the compare window, with room for its difference.
class ItemCompareLineUI : public ItemDetailInfoSlotUI {
    VOSK_COMPONENT(ItemCompareLineUI, ItemDetailInfoSlotUI)

public:
    Ref<Label> Label_Diff_Res;
};

/// One half of the compare window.
class ItemCompareSideUI : public Component {
    VOSK_COMPONENT(ItemCompareSideUI, Component)

public:
    void OnCreate() override;
    void Show(const ItemPtr& item, const std::vector<ItemComparison::Line>& lines);

private:
    RowList<ItemCompareLineUI> _lines;
    Ref<ItemSlotUI> iSlot;
    Ref<Label> Label_ItemName, Label_ItemGrade, Label_SafeEnhance;
    Ref<ScrollView> _optionPanel;
    Ref<SceneObject> _optionTable;
    Ref<ItemCompareLineUI> Res_Line;
};

/// The worn item beside another for the same place, with a button that swaps them. It shows copies, and so does not
/// follow the inventory.
class ItemCompareUI : public WindowUI {
    VOSK_COMPONENT(ItemCompareUI, WindowUI)

public:
    static inline Ref<ItemCompareUI> Instance;

    using WindowUI::Show;
    void OnCreate() override { SetActive(false); }
    /// Stays closed unless both items exist and have a template.
    void Show(const ItemPtr& Equipitem, const ItemPtr& TargetItem);
    void Hide() override;

private:
    void Draw();
    void OnClick_Close() { Hide(); }
    void OnClick_Btn_Equip();

    ItemPtr _Item_L, _Item_R;
    Ref<ItemCompareSideUI> Left_Origin, Right_Target;
};

}  // namespace vosk
