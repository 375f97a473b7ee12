#pragma once

#include "combat/skills/SkillGroupRows.h"
#include "ui/shared/TabBar.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

class TableLayout;
class Toggle;

/// The skill window: a row for each group of the class's skills, filtered by kind and by grade.
class SkillUI : public WindowUI {
    VOSK_COMPONENT(SkillUI, WindowUI)

public:
    static inline Ref<SkillUI> Instance;
    // What the skill list's slots do.
    static void OnChangeToggle_InSkillInventory(ItemSlotUI& slot);
    static void OnClick_InSkillInventory(ItemSlotUI& slot);

    void OnCreate() override;
    void OnFixedUpdate() override;
    void Show() override;
    void Hide() override;
    void ShowToggle() { IsActive() ? Hide() : Show(); }
    /// At logout.
    void Clear();
    /// The same skills as one flat list of slots, one for each skill, sorted as the rows are but by group at the end.
    /// The window itself opens on the rows.
    void UpdateItemList();

    /// Null when no shown slot is selected.
    ItemSlotUI* CurrentSelectItem() const;
    /// The slot of a skill, or null.
    ItemSlotUI* GetSlotTID(int32_t skillTID) const;
    /// The rows are placed again at the next fixed step.
    bool IsRepositioning() const { return _isReposition; }

private:
    enum MainTab { kAllSkills, kCommonSkills, kClassSkills };

    void RebuildRows();
    void OnClick_SkillPromotion();
    void OnClick_CloseButton() { Hide(); }
    void Click_Btn_SkillGuide() {}
    void OnChangeTab();
    void Filter();

    std::vector<Ref<Toggle>> Toggle_Tabs, Toggle_Side_Tabs;
    Ref<SkillListSlotUI> Res_SkillSlotList;
    Ref<ItemSlotUI> Res_ItemSlotUI;
    Ref<TableLayout> _listTable;
    Ref<ScrollView> _itemInvenScrollView;

    SkillGroupRows _AdvancedSlotList;
    RowList<ItemSlotUI> _slotList;
    TabBar _kindTabs, _gradeTabs;
    bool _isReposition = false;
};

}  // namespace vosk
