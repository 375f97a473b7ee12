#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "wire/BuffInfo.h"
#include "wire/PartyMemberInfo.h"

namespace vosk {

class BuffIconGrid;
class BuffIconUI;
class Label;
class Sprite;
class TableLayout;

/// One member of the party panel, in its full or its reduced form. The record is the party's own, so HP and MP that
/// arrive for the member show in both rows.
class PartySlotUI : public Component {
    VOSK_COMPONENT(PartySlotUI, Component)

public:
    void OnCreate() override;

    void SetSlot(std::shared_ptr<PartyMemberInfo> info, int slotNum);
    /// Frees the row; the panel hides it.
    void Clear();
    void UpdateUI();
    void UpdateReduceUI();
    void UpdateHpMp(int32_t hp, int32_t maxHp, int32_t mp, int32_t maxMp);
    void UpdateHpMpReduce(int32_t hp, int32_t maxHp, int32_t mp, int32_t maxMp);
    /// Rebuilds the buff icons: a full-size row shows `iBuffLastCnt` of them and then one that stands for the rest.
    void UpdateBuff(const std::vector<BuffInfo>& buffs);
    void LimitBuffCnt(int count);

    const std::shared_ptr<PartyMemberInfo>& Get_MemberInfo() const { return _memberInfo; }
    bool Holds(int64_t chrUID) const { return _memberInfo && _memberInfo->_chrUID == chrUID; }
    int SlotNum() const { return _slotNum; }

    /// The share of HP that a reduced row shows, in whole percent: never below 1 while the member is listed.
    static int HpPercent(int32_t hp, int32_t maxHp);

    bool isReduce = false;
    int iBuffLastCnt = 0;

private:
    void OnClick_Btn_Leave();
    void OnClick_Slot();
    void Send_C2S_Party_Leave();
    void Send_C2S_Party_Ban();
    void RedrawMinimapPoint() const;
    void ClearBuffIcons();
    bool IsMaster() const;

    Ref<Label> Label_SlotNumber, Label_Nickname;
    Ref<Sprite> Sprite_ClassIcon, Sprite_Master, Sprite_Hp;
    Ref<SceneObject> Btn_Leave;

    Ref<Label> Label_SlotNumber_Reduce, Label_Hp_Reduce;
    Ref<Sprite> Sprite_Master_Reduce;
    Ref<TableLayout> MainSlot_BuffTable;
    Ref<BuffIconGrid> IconTable_Buff;
    Ref<BuffIconUI> Res_BuffIconsUI;

    std::shared_ptr<PartyMemberInfo> _memberInfo;
    int _slotNum = 0;
    /// The member whose buffs the icons show.
    int64_t _buffOwnerUID = -1;
};

}  // namespace vosk
