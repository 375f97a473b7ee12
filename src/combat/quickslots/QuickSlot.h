#pragma once

#include "engine/scene/Component.h"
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
class QuickSlot : public Component {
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
        kAutoUseType_AttackSkill = 8,
        kAutoUseType_ActiveHeal,
    };

    void OnStart() override;

    /// By UID, or else by TID; both 0 empty the slot.
    void SetQuickSlotItem(int slotIdx, int64_t itemUID, int32_t itemTID, bool isChange);
    void SetQuickSlotSkill(int slotIdx, int32_t skillID, bool isChange);
    /// The held item has run out: takes another stack of its template, or keeps only the template.
    void SetEmpty();
    void ClearSlot();
    /// Clears the slot on the server too.
    void RemoveSelectedQuickSlot();

    /// Stays off for a content that cannot be used automatically.
    void SetAuto(bool flag, bool isSave);
    bool IsAuto() const { return _isAuto; }
    bool IsAutoable() const { return _isAutoable; }
    AutoUseType GetAutoUseType() const { return _autoUseType; }
    /// One step of automatic use.
    void UpdateAuto();

    int SlotIndex() const { return _slotIdx; }
    /// Of the held item; -1 without one.
    int64_t GetUID() const;
    /// The template of the item last held, or null.
    const ItemTableData* TableData() const { return _tableData; }

    /// The ring that shows how near a press is to clearing the slot.
    void ShowBar(bool shown);
    void SetFillAmount(float amount);

    Ref<QuickSlotPanelUI> _panelUI;
    Ref<ItemSlotUI> ItemSlot_QuickSlot;

private:
    void SetQuickSlot(const std::shared_ptr<ClientItemInfo>& item);
    void ShowTemplate(int32_t itemTID);
    void ClassifyItem();
    void ClassifySkill();
    void SetBuffType(int32_t buffID);
    void JoinAutoUse(bool isSave);
    void ShowAuto();
    std::string AutoKey() const;
    void Send_SlotInfoChange(SlotType type, int64_t value);

    void OnPress();
    void OnRelease();
    void OnQuickSlotClick();
    bool RegisterSelection();

    bool IsAutoUseAllowed() const;
    bool IsCheckDue();
    bool WantsBuff() const;
    bool WantsAttack() const;

    Ref<SceneObject> Transform_Slot, Obj_Auto;
    Ref<Sprite> Sprite_AutoArrow, Sprite_ResetBar;

    const ItemTableData* _tableData = nullptr;
    std::shared_ptr<ClientItemInfo> _info;
    std::shared_ptr<ClientSkillInfo> _skill;
    int _slotIdx = -1;
    /// The template that is kept while no such item is held.
    int32_t _saveItemTID = -1;
    QuickSlotInfo _slotInfo;

    bool _isAuto = false, _isAutoable = false;
    AutoUseType _autoUseType = kAutoUseType_None;
    const BuffTableData* _autoBuffData = nullptr;
    double _lastBuffCheckTime = 0, _lastUserTime = 0;
};

}  // namespace vosk
