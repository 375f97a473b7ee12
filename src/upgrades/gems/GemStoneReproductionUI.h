#pragma once

#include <functional>

#include "upgrades/gems/GemStoneOperationUI.h"

namespace vosk {

/// One additional option of a gem with its lock: a locked option survives the re-roll.
class GemStoneReEnchantOptionSlotUI : public Component {
    VOSK_COMPONENT(GemStoneReEnchantOptionSlotUI, Component)

public:
    bool IsLock() const { return _isLock; }
    /// The lock is left as it is.
    void Set(std::string_view option, std::string_view value, std::function<void()> actionLock);
    /// Draws the lock and runs the row's callback.
    void SetLock(bool isLock);
    void OnClickLock() { SetLock(!_isLock); }

private:
    Ref<Sprite> Sprite_Lock;
    Ref<Label> Label_Lock, Label_Option, Label_OptionValue;
    bool _isLock = false;
    std::function<void()> _actionLock;
};

/// The Reproduction tab of the gem window: a gem and an option reset scroll of its group re-roll the gem's additional
/// options, keeping those that the player locked; the price follows the gem's grade and the number of locks.
class GemStoneReproductionUI : public GemStoneOperationUI {
    VOSK_COMPONENT(GemStoneReproductionUI, GemStoneOperationUI)

public:
    static constexpr Color RedColor = Color::FromRgba(0xff4545ff), WhiteColor = Color::FromRgba(0xffffffff);
    static constexpr int MAX_OPTION_COUNT = 5;
    enum InvenTab { kTabGemStone, kTabScroll, kTabEquipItem };

    GemStoneReproductionUI();

    static inline Ref<GemStoneReproductionUI> Instance;
    /// What a slot of the list does.
    static void OnClick_GemStoneReproductionListItem(ItemSlotUI& slot);

    void OnCreate() override;
    void Show();
    void Hide();

    void SetScrollSlotInfo(std::shared_ptr<ClientItemInfo> item);
    /// With `islockReset` and a gem put in, every option row is unlocked.
    void SetGemStoneSlotInfo(std::shared_ptr<ClientItemInfo> item, bool islockReset);

    GemStoneReEnchantOptionSlotUI& OptionRow(size_t index) const { return *optionList.at(index); }

private:
    void PutAgain(size_t index, const ItemPtr& item) override;
    bool OffersGem(const ItemTableData& gem) const override { return gem.Grade > 1 || gem.NextID == -1; }
    void UpdateLabel_SelectItemAndStone() override;
    void SendRequest() override;

    void OnBtnEnchantStartClick();
    void ActionEnchantStart();
    void UpdateBtn_EnchantStartState() override;
    void OnGemChanged(bool resetsOptions) override { OptionLabelUpdate(resetsOptions); }
    void OptionLabelUpdate(bool islockReset);
    void LockClickEvent();
    /// The shown option rows, and those of them that are locked.
    std::pair<int, int> CountRows() const;
    void Recv_S2C_GemStoneItem_Reproduction(int16_t result, const ItemInfo& itemInfo, int64_t enchantScrollItemUID,
                                            int64_t enchantScrollItemCount);

    Ref<ItemSlotUI> ItemSlot_GemStone, ItemSlot_EnchantScroll;
    std::vector<Ref<GemStoneReEnchantOptionSlotUI>> optionList;
};

}  // namespace vosk
