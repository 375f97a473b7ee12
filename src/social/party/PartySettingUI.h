#pragma once

#include "social/party/Party.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

class Button;
class Label;

/// The party's settings: the master appoints a new master and chooses the loot rule, and every member sees the
/// party's experience bonus. A choice lasts while the window is open.
class PartySettingUI : public WindowUI {
    VOSK_COMPONENT(PartySettingUI, WindowUI)

public:
    struct MemberSlotInfo {
        int num = 0;
        int64_t UID = 0;
    };

    static inline Ref<PartySettingUI> Instance;

    void OnCreate() override;
    void Show() override;
    void Hide() override;

    void OnClickClose() { Hide(); }
    /// The chosen member's button ends in the digit of its place, from 1; the same choice again clears it.
    void OnClickPartyMemeber(Button& member);
    void OnClickItemContribution() { SettingItemGetType(Party::ItemGetType::Contribution); }
    void OnClickItemRandom() { SettingItemGetType(Party::ItemGetType::Random); }
    void OnClickITemOrder() { SettingItemGetType(Party::ItemGetType::Order); }
    void SettingItemGetType(Party::ItemGetType type);
    void OnClickSave();
    void OnClickGuide();
    void OnClickSettingGuide();

    const std::vector<MemberSlotInfo>& MemberSlots() const { return _memberSlotInfo; }
    int SelectedLeader() const { return _selecPartyLeader; }
    Party::ItemGetType SelectedItemGetType() const { return _itemGettype; }

private:
    void ShowMemberSelect(int index);
    void ShowItemGetSelect(Party::ItemGetType type);
    std::string ExpBonusText() const;

    std::vector<MemberSlotInfo> _memberSlotInfo;
    Ref<Label> SL_Title, SL_Title_PartyLeader, SL_Tip_PartyLeader, SL_Title_ItemGet, SL_Tip_ItemGet;
    std::vector<Ref<SceneObject>> Obj_PartyMember, Obj_PartyMemberSelect, Obj_ItemGet, Obj_ItemGetSelect;
    Ref<Label> SL_PartyBuff, Label_PartyBuff, SL_Tip, SL_Btn_Save;
    int _selecPartyLeader = -1;
    Party::ItemGetType _itemGettype = Party::ItemGetType::None;
};

}  // namespace vosk
