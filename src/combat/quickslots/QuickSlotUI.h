#pragma once

#include "engine/scene/Component.h"
#include "wire/QuickSlotInfo.h"

namespace vosk {

class ClientItemInfo;
class ClientSkillInfo;
class ItemSlotUI;
class Panel;
class QuickSlot;

/// The HUD's bar of quick slots, with the HP-potion slot beside it.
class QuickSlotUI : public Component {
    VOSK_COMPONENT(QuickSlotUI, Component)

public:
    static inline Ref<QuickSlotUI> Instance;

    void OnCreate() override;
    void OnUpdate() override;
    /// Also asks the server for the slots.
    void Show();
    void Hide();
    /// Empties the bar, at logout.
    void AllHideRedDot();

    // The list that the server keeps.
    /// Fills the slots from the list. With `isChange`, automatic flags that this turns off are stored so.
    void LoadQuickSlotData(bool isChange);
    void SlotInfoChage(uint8_t slotIdx, uint8_t slotType, int64_t slotValue);
    /// The slots change when the server's next list arrives.
    void ClearAllQuickSlot();
    /// The item that this widget shows has run out.
    void SetEmptyFromSlot(const ItemSlotUI& itemSlot);

    // Automatic use.
    void AddQuickSlot(QuickSlot& slot);
    void RemoveQuickSlot(QuickSlot& slot);
    /// Switches automatic use off for the items of one subtype.
    void QuickSlotStop(int itemSubType);
    /// Buff slots first, then by index.
    static bool QuickSlotSort(const QuickSlot& a, const QuickSlot& b);

    // Marking the slots as places for what a window has selected.
    void SelectInventoryItem(const std::shared_ptr<ClientItemInfo>&) { MarkSlots(true); }
    void SelectSkill(const std::shared_ptr<ClientSkillInfo>&) { MarkSlots(true); }
    void SelectItemClear() { MarkSlots(false); }

    void OnPressSlot(QuickSlot& slot);
    void OnReleaseSlot();
    /// The slot under the finger, or null.
    const Ref<QuickSlot>& CurrentClickSlot() const { return _currentClickSlot; }

    void UpdateHpPotionSlot();
    void SetHpPotionPanelDepth(int depth);

    /// In index order.
    std::vector<Ref<QuickSlot>> _quickSlots;
    Ref<ItemSlotUI> ItemSlot_HpPotion;
    /// The settings window was opened from the HP-potion slot; that window clears it.
    bool isSettingOpen = false;
    /// A buff skill is cast again when so many seconds of its buff are left.
    int32_t buffCheckTime = 3;
    /// The tapped skill whose target is out of range. It runs every frame, and may clear itself.
    std::function<void()> actionClickSkillSlot;

private:
    void Recv_S2C_QuickSlot_Info(std::vector<QuickSlotInfo> slotInfos);
    void MarkSlots(bool marked);
    void UpdateAutoSlots();
    void UpdateLongPress();
    void UpdatePotionPanelDepth();
    void WarnOfFewPotions();
    void OnClickHpPotionSlot();

    Ref<Panel> Panel_HpPotion;
    int _hpPotionDepth = 0;
    double _lastHpPotionCountNotiTIme = 0;

    std::vector<QuickSlotInfo> _quickSlotInfoList;
    /// Those that take part in automatic use, in its order.
    std::vector<Ref<QuickSlot>> _quickSlotList;

    Ref<QuickSlot> _currentClickSlot;
    double _pressedTime = 0;
    float _startPosX = 0;
    bool _wasAutoAtPress = false;
};

}  // namespace vosk
