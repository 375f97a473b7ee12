#pragma once

#include "ui/shared/RowList.h"
#include "wire/GuildMemberInfo.h"

namespace vosk {

class KeypadPublic;
class Label;
class ScrollView;
class Sprite;
class TableLayout;
class Widget;

/// One member on the distribution page, with the ruby allotted to it.
class SlotDivideGuildMember : public Component {
    VOSK_COMPONENT(SlotDivideGuildMember, Component)

public:
    void OnStart() override;
    void SetSlot(const GuildMemberInfo& info, ScrollView* scrollView);
    /// Asks for the member's amount on the keypad.
    void OnClickDivideRuby();
    /// What the keypad confirms; an amount above what is left is cut to it.
    void OnChange_Ruby(int64_t ruby);
    void OnClick_Refresh();

    const GuildMemberInfo& Info() const { return _info; }
    /// 0 when nothing is allotted.
    int64_t RestRuby() const { return _restRuby; }

private:
    GuildMemberInfo _info;
    int64_t _restRuby = 0;
    Ref<Sprite> Sprite_GuildMemberType;
    Ref<Label> Label_Ruby, Label_GuildMemberName, SL_BtnReset;
    Ref<Widget> SL_Touch;
};

/// The distribution sub-tab: a manager allots the guild's ruby to members and sends the whole allotment at once.
class GuildDivideMain : public Component {
    VOSK_COMPONENT(GuildDivideMain, Component)

public:
    static inline Ref<GuildDivideMain> Instance;

    void OnCreate() override;
    void OnStart() override;
    /// The replies of the distribution and of the guild's ruby; registering twice changes nothing.
    void AwakeAddPackets();
    void Show();
    void Hide();

    void Send_C2S_GuildRubyCount();
    /// Rebuilds the rows from the member list, best grade first; every allotted amount is lost.
    void UpdateGuildMember(std::vector<GuildMemberInfo> memberList);
    /// What a new member list does: while this page or the distribution statement shows, the rows are rebuilt.
    void OnMembersReplaced();
    void UpdateRubyRest();
    /// The guild's ruby less every amount allotted.
    int64_t CalculGuildRuby() const;

    void OnClick_Distribution();
    void OnClick_ResetRuby();
    void OnClick_DivideProgress(int eType);

    KeypadPublic& Keypad() const;
    const RowList<SlotDivideGuildMember>& Rows() const { return _guildMemberSlots; }

private:
    void Recv_S2C_GuildRuby_Distribution(uint8_t result, int64_t guildRuby);
    void Recv_S2C_GuildRubyCount(int64_t guildRuby);

    Ref<KeypadPublic> _keyPad;
    Ref<Label> SL_GuildMemberList, SL_DividePrice, SL_WeelkyPrice, SL_Ruby_Divide_Msg, SL_Ruby_Divide, SL_Ruby_Value,
        SL_Ruby_rest, SL_Ruby_rest_value, SL_Btn_Divide, SL_Btn_Reset;
    Ref<TableLayout> Table_GuildMemberList;
    Ref<ScrollView> ScrollVIew_GuildMemberList;
    Ref<SlotDivideGuildMember> Res_DivideGuildMemberSlot;
    RowList<SlotDivideGuildMember> _guildMemberSlots;
    bool _isHandled = false;
};

}  // namespace vosk
