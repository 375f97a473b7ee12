#pragma once

#include "upgrades/gems/GemStoneOperationUI.h"

namespace vosk {

/// The Rank-up tab of the gem window: a gem at its last enchant level and three gems of its kind, group and grade
/// become the gem that its rank-up recipe names, keeping the target's identity.
class GemStoneRankUpUI : public GemStoneOperationUI {
    VOSK_COMPONENT(GemStoneRankUpUI, GemStoneOperationUI)

public:
    static constexpr size_t kSlotCount = 4;
    enum InvenTab { kTabGemStone, kTabMaterial };

    GemStoneRankUpUI();

    static inline Ref<GemStoneRankUpUI> Instance;
    /// What a slot of the list does.
    static void OnClick_GemStoneRankUpListItem(ItemSlotUI& slot);

    void OnCreate() override;
    void Show();
    void Hide();

    void OnClick_GemStoneRankUpList(ItemSlotUI& slot);
    /// Binds operation slot `slotIdx` (0 the target, 1 to 3 the materials), or empties it.
    void SetGemStoneSlotInfo(int slotIdx, std::shared_ptr<ClientItemInfo> info);
    bool IsAllSetSlot() const { return AreAllFilled(); }
    bool IsAlreadySetSlot(int64_t uid) const { return HoldsInSlot(uid); }
    bool IsGemSlotSlotSetUID(int64_t uid) const { return HoldsInSlot(uid); }
    /// The first empty slot, or 4 when all are filled.
    int GetEmptySlotIdx() const;

    const ItemSlotUI& Slot(size_t index) const;

private:
    void PutAgain(size_t index, const ItemPtr& item) override;
    void UpdateLabel_SelectItemAndStone() override;
    void SendRequest() override;

    void OnBtnGemStoneSlotClick(int index);
    void OnBtnEnchantStartClick();
    void SetBtn_RankUpStartEnable(bool flag);
    void UpdateBtn_RankUpStartState() { SetBtn_RankUpStartEnable(IsAllSetSlot()); }
    void Recv_S2C_GemStoneItem_RankUp(int16_t result, const ItemInfo& itemInfo, int64_t srcGemStoneItem_0,
                                      int64_t srcGemStoneItem_1, int64_t srcGemStoneItem_2);

    Ref<SceneObject> Obj_fxRankUpTip;
    std::vector<Ref<ItemSlotUI>> ItemSlot_GemStone;
};

}  // namespace vosk
