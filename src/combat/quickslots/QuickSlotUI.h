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

    /// A press held this long clears its slot, in real seconds.
    static constexpr double kSlotResetTime = 1;
    static constexpr double kHpPotionCountNotiInterval = 5;

    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    /// Also asks the server for the slots.
    void Show();
    void Hide();
    /// Empties the bar, at logout.
    void AllHideRedDot();

    // The list that the server keeps.
    /// Fills the slots from the list, by position in it. With `isChange`, automatic flags are stored as they turn out.
    void LoadQuickSlotData(bool isChange);
    void SlotInfoChage(uint8_t slotIdx, uint8_t slotType, int64_t slotValue);
    /// The slots change when the server's next list arrives.
    void ClearAllQuickSlot();
    /// The item that this widget shows has run out.
    void SetEmptyFromSlot(const ItemSlotUI& itemSlot);
    const std::vector<QuickSlotInfo>& QuickSlotInfoList() const { return _quickSlotInfoList; }

    // Automatic use.
    void AddQuickSlot(QuickSlot& slot);
    void RemoveQuickSlot(QuickSlot& slot);
    /// Switches automatic use off for the items of one subtype.
    void QuickSlotStop(int itemSubType);
    /// Buff slots first, then by index.
    static bool QuickSlotSort(const QuickSlot& a, const QuickSlot& b);
    /// In the order of automatic use.
    const std::vector<Ref<QuickSlot>>& AutoSlots() const { return _quickSlotList; }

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
    /// False when the player can do nothing this frame.
    bool UseHpPotion();
    void FollowSleepMode();
    void WarnOfFewPotions();
    void UpdateAutoSlots();
    void UpdateLongPress();
    void OnClickHpPotionSlot();

    Ref<Panel> Panel_HpPotion;
    /// The potion's depth in the HUD, and whether sleep mode has lifted it above the sleep screen.
    int _hpPotionDepth = 0;
    bool _isSet = false;
    int32_t _hpPotionItemTID = -1, _hpPotionItemTID2 = -1;
    double _lastHpPotionCountNotiTIme = 0;

    std::vector<QuickSlotInfo> _quickSlotInfoList;
    /// Those that take part in automatic use, in its order.
    std::vector<Ref<QuickSlot>> _quickSlotList;
    bool isUpdateSlotList = false;

    Ref<QuickSlot> _currentClickSlot;
    bool _isPressed = false, isResetCompleted = false;
    double _pressedTime = 0;
    float _startPosX = 0, _startPosY = 0;
};

}  // namespace vosk
