#pragma once

#include "upgrades/gems/GemStoneOperationUI.h"

namespace vosk {

class GemStoneEnchantOptionSlotUI;

/// The Enchant tab of the gem window: a gem and an enchant scroll of its group raise the gem by one level. The preview
/// lists what the next level gives; the start button shows the level's enchant cost.
class GemStoneEnchantUI : public GemStoneOperationUI {
    VOSK_COMPONENT(GemStoneEnchantUI, GemStoneOperationUI)

public:
    enum InvenTab { kTabGemStone, kTabScroll, kTabEquipItem };

    GemStoneEnchantUI();

    static inline Ref<GemStoneEnchantUI> Instance;
    /// What a slot of the list does.
    static void OnClick_GemStoneEnchantListItem(ItemSlotUI& slot);

    void OnCreate() override;
    void OnFixedUpdate() override;
    void Show();
    void Hide();

    void SetGemStoneSlotInfo(std::shared_ptr<ClientItemInfo> item);
    void SetScrollSlotInfo(std::shared_ptr<ClientItemInfo> item);

    /// The preview's rows: name, current and next value.
    std::vector<std::array<std::string, 3>> PreviewRows() const;

private:
    void PutAgain(size_t index, const ItemPtr& item) override;
    bool OffersGem(const ItemTableData& gem) const override { return gem.NextID != -1; }
    void UpdateLabel_SelectItemAndStone() override;
    void SendRequest() override;

    void OnBtnEnchantStartClick();
    void UpdateBtn_EnchantStartState() override;
    void OnGemChanged(bool) override { OptionLabelUpdate(); }
    void OnScrollChanged() override { OptionLabelUpdate(); }
    void SetBtn_EnchantStartEnable(bool flag);
    void OptionLabelUpdate();
    void AddPreviewRow(std::string_view name, std::string_view current, std::string_view next);
    void Recv_S2C_GemStoneItem_Enchant(int16_t result, const ItemInfo& itemInfo, int64_t enchantScrollItemUID,
                                       int64_t enchantScrollItemCount);

    Ref<ItemSlotUI> ItemSlot_GemStone, ItemSlot_EnchantScroll;
    Ref<ScrollView> ScrollView_Option;
    Ref<TableLayout> Table_Option;
    Ref<GemStoneEnchantOptionSlotUI> Res_Option;
    RowList<GemStoneEnchantOptionSlotUI> _optionList;
    bool _isRepositionOption = false;
};

}  // namespace vosk
