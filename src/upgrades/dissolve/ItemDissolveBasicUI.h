#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "items/data/ClientItemInfo.h"
#include "ui/shared/RowList.h"

namespace vosk {

class Button;
class ItemSlotUI;
class Label;
class ScrollView;
class TableLayout;
struct AutoDissolutionFilter;

enum Item_Dissolution_Result : uint8_t {
    kItem_Dissolution_Result_Success,
    kItem_Dissolution_Result_IncludeLockItem,
    kItem_Dissolution_Result_IncludeEquipItem,
    kItem_Dissolution_Result_IncludeNotFoundItem,
    kItem_Dissolution_Result_IncludeCantItem,
    kItem_Dissolution_Result_IncludeSameUID,
    kItem_Dissolution_Result_NotEnoughGold,
};

/// One place of the row of items to dissolve, which plays a short success mark when its item is dissolved.
class ItemDissolveSlotUI : public Component {
    VOSK_COMPONENT(ItemDissolveSlotUI, Component)

public:
    static constexpr double kProductionSeconds = 1.5;

    void OnCreate() override;
    /// Empty, with its mark hidden and its caption reset.
    void Reset();
    /// Empties the slot and hides its caption.
    void Clear();
    bool IsEmpty() const;
    const ItemPtr& Item() const;
    /// Runs the success mark, then `callback` once.
    void StartProduction(std::function<void()> callback);
    /// Ends the mark at once, without the action.
    void StopProduction();

    Ref<SceneObject> Obj_Fx;
    Ref<Label> Label_Success;
    Ref<ItemSlotUI> _ItemSlot;
    Ref<ScrollView> ScrollView_parent;
    Ref<TableLayout> Table_parent;
    /// The success mark is playing.
    bool bisProduction = false;
    std::function<void()> callback;

private:
    Routine Production();
};

/// One expected result: the result item and its summed amount.
class ItemExpectItemListSlotUI : public Component {
    VOSK_COMPONENT(ItemExpectItemListSlotUI, Component)

public:
    void Show(int32_t tableID, int64_t count, ScrollView* scrollView);
    void SetCount(int64_t count);
    /// Takes the other row's result.
    void CopyFrom(const ItemExpectItemListSlotUI& other, ScrollView* scrollView);
    void Clear();
    bool IsEmpty() const { return _tableID == 0; }
    int32_t TableID() const { return _tableID; }
    int64_t Count() const { return _count; }
    /// A tap on a result row does nothing.
    void OnClick_ItemDissolveExpectSlot() {}

    Ref<ItemSlotUI> _ItemSlot;
    Ref<Label> Label_ItemName, Label_ItemCnt;

private:
    int32_t _tableID = 0;
    int64_t _count = 0;
};

/// The basic dissolve tab: the dissolvable gear, the items chosen and what they will give.
class ItemDissolveBasicUI : public Component {
    VOSK_COMPONENT(ItemDissolveBasicUI, Component)

public:
    static constexpr int kMaxSlot = 200;

    static inline Ref<ItemDissolveBasicUI> Instance;

    void OnCreate() override;
    void OnDestroy() override;

    void Show();
    void Hide();
    void UpdateItemList();

    // What the bag's and the list's slots do.
    static void OnClick_DissolveInvenItem(ItemSlotUI& slot);
    static void OnClick_DissolveListItem(ItemSlotUI& slot);
    void OnClick_DissolveInvenSlot(ItemSlotUI& slot);
    void OnClick_DissolveListSlot(ItemSlotUI& slot);
    void OnClick_ExecuteDissolution();
    void Send_C2S_ItemDissolution();
    void PostDissolutionProgress();
    void OnClick_AutoSetting();
    void OnClick_AutoSelect();
    void AutoFiltering();
    void ApplyLabelByAutoSetting(const AutoDissolutionFilter& filter, bool isSaved);

    bool CheckDissolutionEmptyList() const;
    bool IsEmptyDissolveSlot() const { return CheckDissolutionEmptyList(); }
    bool IsContainsItemInDissolutionSlot(int64_t uid) const;
    ItemDissolveSlotUI* FindEmptyDissolveSlot() const;
    int GetClickDissolutionSlotIndex(const ItemSlotUI& slot) const;
    /// Whether a filled slot plays its success mark.
    bool IsProductionCheck() const;
    /// Whether a chosen item is above grade 3, which asks before dissolving.
    bool IsCheckOverGradeHero() const;

    /// The UIDs of the filled slots, in slot order.
    std::vector<int64_t> ChosenUIDs() const;
    int FilledCount() const;

    RowList<ItemSlotUI> List_ItemSlot;
    Ref<ScrollView> ScrollView_ItemSlot;
    Ref<TableLayout> Table_ItemSlot;
    Ref<ItemSlotUI> Res_ItemSlotUI;
    std::vector<Ref<ItemDissolveSlotUI>> List_DissolutionSlot;
    Ref<ScrollView> ScrollView_DissolutionSlot;
    Ref<TableLayout> Table_DissolutionSlot;
    Ref<SceneObject> Obj_ExpectPanel;
    std::vector<Ref<ItemExpectItemListSlotUI>> List_ExpectSlot;
    Ref<ScrollView> ScrollView_ExpectSlot;
    Ref<TableLayout> Table_ExpectSlot;
    std::vector<int64_t> List_ExpectedDelete;
    Ref<SceneObject> Obj_Tips;
    Ref<Button> Btn_AutoSetting, Btn_AutoChoice, Btn_Dissolution;
    Ref<Label> Label_AutoSetting, Label_AutoChoice, Label_TabActiveInvenEquipment, Label_TabDeactiveInvenEquipment,
        Label_Expect_Item, Label_Dissolution, Label_DissolutionCost, Label_AutoSelectFilter, Label_AutoSelectTip,
        Label_Display_GradeSetting, Label_Display_EnchantValueSetting;

private:
    void Recv_S2C_ItemDissolution(uint8_t result, const std::vector<int64_t>& itemUIDsList);
    /// Adds an item as a tap on it in the list does.
    void AddToDissolve(const ItemPtr& item);
    void AddExpected(const ItemTableData& data);
    void RemoveExpected(const ItemTableData& data);
    /// Empties the slot and moves the later items forward, so that the filled slots stay together from the first.
    void CloseGap(size_t index);
    void CloseExpectedGap(size_t index);
    /// Hides the empty result rows, and shows the panel, the button and the tips as the choice stands.
    void FollowChoice();
    void ShowChoiceCount();
    void ClearChoice();
    void TipsOnOff(bool isOn);
    void Reposition();
};

}  // namespace vosk
