#pragma once

#include "engine/scene/Component.h"
#include "widgets/Pointer.h"
#include "wire/QuickSlotInfo.h"

namespace vosk {

class ClientItemInfo;
class ClientSkillInfo;
class ItemSlotUI;
class QuickSlotPanelUI;
class Sprite;
struct BuffTableData;
struct ItemTableData;

/// One slot of the bar: an owned item, the template of one that has run out, a learned skill, or nothing.
/// A vertical swipe switches its automatic use; the bar turns a long press into clearing it.
class QuickSlot : public Component, public PointerListener {
    VOSK_COMPONENT(QuickSlot, Component)

public:
    /// What a record's value is: nothing, an item's UID, an item's TID or a skill's id.
    enum SlotType : uint8_t { kEmpty, kItem, kItemTemplate, kSkill };

    enum AutoUseType {
        kAutoUseType_None,
        kAutoUseType_HpRecovery,
        /// May be switched to automatic, but is never used so.
        kAutoUseType_MpRecovery,
        kAutoUseType_Buff,
        kAutoUseType_SummonMagicDoll,
        kAutoUseType_Transform,
        /// Item boxes too.
        kAutoUseType_RandomBox,
        /// Given to no slot.
        kAutoUseType_ItemBox,
        kAutoUseType_AttackSkill,
        kAutoUseType_ActiveHeal,
    };

    /// Re-checks of buffs, companions and transformations wait this long, in real seconds.
    static constexpr double kBuffCheckTimeInterval = 0.3;
    /// How far the slot sits lower while its automatic use is on.
    static constexpr float kAutoDrop = 5;

    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnPress(const PointerEvent&) override;
    void OnRelease(const PointerEvent&) override;
    void OnClick(const PointerEvent&) override { OnQuickSlotClick(); }
    bool KeepsDrags() const override { return true; }

    /// By UID, or else by TID; both 0 empty the slot.
    void SetQuickSlotItem(int slotIdx, int64_t itemUID, int32_t itemTID, bool isChange);
    void SetQuickSlotSkill(int slotIdx, int32_t skillID, bool isChange);
    /// The held item has run out: takes another stack of its template, or keeps only the template.
    void SetEmpty();
    void ClearSlot();
    /// Clears the slot on the server too.
    void RemoveSelectedQuickSlot();
    void OnQuickSlotClick();

    /// Stays off for a content that cannot be used automatically. `isSave` stores the outcome.
    void SetAuto(bool flag, bool isSave);
    bool IsAuto() const { return _isAuto; }
    bool IsAutoable() const { return _isAutoable; }
    AutoUseType GetAutoUseType() const { return _autoUseType; }
    /// One step of automatic use.
    void UpdateAuto();

    int SlotIndex() const { return _slotIdx; }
    /// Of the held item; -1 without one.
    int64_t GetUID() const;
    /// The template of the item held, or null.
    const ItemTableData* TableData() const { return _tableData; }
    const QuickSlotInfo& SlotInfo() const { return _slotInfo; }
    /// The height of the slot's picture, which its automatic use changes.
    float SlotY() const;

    /// The ring that shows how near a press is to clearing the slot.
    void ShowBar(bool shown);
    void SetFillAmount(float amount);
    void DeactivateItemToggle();

    Ref<QuickSlotPanelUI> _panelUI;
    Ref<ItemSlotUI> ItemSlot_QuickSlot;

private:
    void SetQuickSlot(const std::shared_ptr<ClientItemInfo>& item);
    /// The template greyed out, for an item that is not held.
    bool ShowTemplate(int32_t itemTID);
    void ClassifyItem(const ItemTableData& data);
    void ClassifySkill();
    void SetBuffType(int32_t buffID);
    void ReadStoredAuto(bool isSave);
    void ShowAuto();
    std::string AutoKey() const;
    void Send_SlotInfoChange(SlotType type, int64_t value);
    bool RegisterSelection();

    bool IsAutoUseAllowed() const;
    /// Whether the timed check is due; then it counts from now.
    bool TakeCheckTurn();
    bool WantsBuff() const;
    bool WantsAttack() const;
    bool WantsHeal() const;
    void Use();

    Ref<SceneObject> Transform_Slot, Obj_Auto;
    Ref<Sprite> Sprite_AutoArrow, Sprite_ResetBar;

    const ItemTableData* _tableData = nullptr;
    std::shared_ptr<ClientItemInfo> _info;
    std::shared_ptr<ClientSkillInfo> _skill;
    int _slotIdx = -1;
    int64_t _itemUID = -1;
    int32_t _itemTID = -1;
    /// The template that is kept while no such item is held.
    int32_t _saveItemTID = -1;
    int32_t _skillID = -1;
    QuickSlotInfo _slotInfo;

    /// Applied at the next fixed step; zero for none.
    Vec3 Transform_Slot_Position{0};
    bool _isAuto = false, _isAutoable = false;
    AutoUseType _autoUseType = kAutoUseType_None;
    const BuffTableData* _autoBuffData = nullptr;
    double _lastBuffCheckTime = 0, _lastUserTime = -1;
};

}  // namespace vosk
