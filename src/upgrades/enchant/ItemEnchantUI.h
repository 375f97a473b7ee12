#pragma once

#include "items/data/ClientItemInfo.h"
#include "ui/shared/RowList.h"
#include "ui/shell/WindowUI.h"
#include "upgrades/shared/EnchantStone.h"

namespace vosk {

class Button;
class GemStoneEnchantOptionSlotUI;
class ItemEnchantSlotUI;
class ItemSlotUI;
class Label;
class ScrollView;
class TableLayout;
class Toggle;
struct Item_Enchant_Multiple_Data;

/// The enchant window: an item and a stone in single mode, or up to twenty items of one group with one stone in
/// multiple mode. The server decides every outcome; the window previews the next level, warns before a risky attempt
/// and applies the reply to the inventory.
class ItemEnchantUI : public WindowUI {
    VOSK_COMPONENT(ItemEnchantUI, WindowUI)

public:
    enum ItemEnchantMode { kSIngle, kMultiple, kNone };
    enum InvenTab { kTabEquipment, kTabStone, kTabMyEquipment, kTabCount };
    static constexpr size_t kMaxSlot = 300;
    /// The template ids of the attribute stones; the window knows them by their option, never by id.
    static constexpr int32_t Attribute_TID_Start = 90401, Attribute_TID_End = 90414;
    static constexpr double kMultipleResultSeconds = 2;

    static inline Ref<ItemEnchantUI> Instance;
    // What the list's and the rows' slots do.
    static void OnClick_EnchantListItem(ItemSlotUI& slot);
    static void OnClick_EnchantEquipSlot(ItemSlotUI& slot);

    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void Show() override;
    /// Closes in any state, as closing every window does: a multiple result that plays ends at once.
    void Hide() override;
    BackAnswer AnswerBackKey() override { return _isShowResult ? BackAnswer::kKeep : BackAnswer::kClose; }

    void SetStoneSlotInfo(std::shared_ptr<ClientItemInfo> item);
    /// Null empties the item slot; in multiple mode the item goes into the first free row.
    void SetEuipItemSlotInfo(std::shared_ptr<ClientItemInfo> item);
    void OnClick_ItemEnchantList(ItemSlotUI& slot);
    void OnBtnEquipItemSlotClick_Multiple(ItemSlotUI& slot);
    void SetParticleSystem(bool on);
    /// The first slot of the list whose item is worn in that place, or null.
    ItemSlotUI* FindSlotFromEquipType(int equipSlotType) const;
    /// The list is placed again at the next fixed step.
    bool IsRepositioning() const { return _isReposition_ItemList; }

    ItemEnchantMode Mode() const { return _mode; }
    int SelectedTab() const { return _selectTab; }
    /// The list slots that show an item now, in order.
    std::vector<const ItemSlotUI*> ShownListSlots() const;
    const ItemSlotUI& StoneSlot() const;
    const ItemSlotUI& EquipSlot() const;
    const ItemSlotUI& MultipleStoneSlot() const;
    /// The UIDs of the filled rows, in row order.
    std::vector<int64_t> RowItemUIDs() const;
    ItemEnchantSlotUI& Row(size_t index) const;
    size_t RowCount() const { return ItemSlot_EquipItem_Multiple.size(); }
    /// The option preview's rows: name, current and next value.
    std::vector<std::array<std::string, 3>> PreviewRows() const;

    bool _isShowResult = false;

private:
    struct ListTab {
        bool isStone;
        bool isWornOnly;
    };
    static constexpr ListTab kListTabs[kTabCount] = {{false, false}, {true, false}, {false, true}};

    // Modes and tabs.
    void OnChangeTab();
    void OnToggleChange_InvenTab();
    void OnClick_ShowSingle();
    void OnClick_ShowMultiple();
    void AllSlotEmpty();

    // The list.
    void UpdateItemList();
    bool Fits(const ClientItemInfo& item, const ListTab& tab) const;
    bool IsHiddenInList(const ClientItemInfo& item, const ListTab& tab) const;
    void DragStartEvent();

    // The slots and labels.
    ItemSlotUI& ModeStoneSlot() const;
    const ItemTableData* RowGroupItem() const;
    void OnBtnStoneSlotClick();
    void OnBtnEquipItemSlotClick();
    void UpdateBtn_EnchantStartState();
    void UpdateLabel_SelectItemAndStone();
    void UpdateSingleLabels();
    void UpdateMultipleLabels();
    void RebuildPreview();
    void OptionLabelUpdate();
    void UpdateAttributeOption();
    void AddPreviewRow(std::string_view name, std::string_view current, std::string_view next);
    /// The cost row of the single slots, or none.
    int32_t SingleCostRow() const;
    size_t FilledRowCount() const;

    // Starting and the replies.
    void OnBtnEnchantStartClick();
    void OnCloseButtonClick();
    void OnClick_Btn_ItemEnchant_Guide();
    void StartSingle();
    void StartMultiple();
    Routine EnchantStart();
    void Send_C2S_ItemEnchant_Multiple();
    void Recv_S2C_Item_Enchant(int16_t result, const ItemInfo& itemInfo, int64_t stoneItemUID, int64_t stoneitemCount);
    void Recv_S2C_Item_Enchant_Multiple(const std::vector<Item_Enchant_Multiple_Data>& multipleData,
                                        int64_t stoneItemUID, int64_t stoneitemCount);
    Routine ShowMultipleResult(std::vector<Item_Enchant_Multiple_Data> results);
    void EndMultipleResult();
    /// The owned item of the record's UID, updated from it; null when the client does not hold it or the record
    /// names no template.
    ItemPtr CopyRecord(const ItemInfo& record);
    void RebindItemSlots(const ItemPtr& item);
    void HideListSlotOfEquipItem();
    void ShowResultPanel(const ItemPtr& item, bool isSuccess, bool isProtected);

    std::vector<Ref<Toggle>> Toggle_Tab, Toggles_InvenTab;
    Ref<SceneObject> Obj_Single, Obj_Multiple, Obj_Succes, Obj_Fail, Obj_Start;
    Ref<ItemSlotUI> ItemSlot_EnchantStone, ItemSlot_EquipItem, ItemSlot_EnchantStone_Multiple;
    std::vector<Ref<ItemEnchantSlotUI>> ItemSlot_EquipItem_Multiple;
    Ref<ScrollView> ScrollView_ItemList, ScrollView_Option;
    Ref<TableLayout> Table_ItemList, Table_Option;
    Ref<ItemSlotUI> Res_ItemSlotUI;
    Ref<GemStoneEnchantOptionSlotUI> Res_Option;
    Ref<Label> Label_EnchantTip, Label_EnchantStart_Single_Cost, Label_EnchantStart_Multiple_Cost;
    Ref<Label> Label_StoneName_Multiple, Label_StoneBeforeCount_Multiple, Label_StoneAfterCount_Multiple;
    Ref<Label> SL_EnchantStart_Multiple;
    Ref<Button> Btn_EnchantStart_Single, Btn_EnchantStart_Multiple;
    Ref<Toggle> Toggle_SkipPopup;
    Ref<Animation> _animation;

    RowList<ItemSlotUI> _itemList;
    RowList<GemStoneEnchantOptionSlotUI> _optionList;
    EnchantEffects _effects;
    ItemEnchantMode _mode = kSIngle;
    int _selectTab = -1;
    int32_t _prevEnchant = 0;
    bool _isReposition_ItemList = false, _isRepositionLabel = false;
    ChangeStamp _lastUpdateTime = 0;
};

}  // namespace vosk
