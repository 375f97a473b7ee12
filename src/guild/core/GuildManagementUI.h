#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Button;
class InputField;
class Label;
class Sprite;
class Toggle;
class Widget;

/// The guild window's management tab: the guild's name, mark, notice, profile and rules for every member, which
/// managers edit; renaming with a ticket, the mark's change, and leaving or dissolving the guild.
class GuildManagementUI : public Component {
    VOSK_COMPONENT(GuildManagementUI, Component)

public:
    enum GuildManagementRedDot { Guild_None = -1, Guild_ChangeName, Guild_End };

    static inline Ref<GuildManagementUI> Instance;

    void OnCreate() override;
    void OnStart() override;

    /// Draws the tab from the guild's record.
    void Show();
    void Hide();
    /// The mark's selector has closed.
    void ReturnUI();
    void ShowRedDot(GuildManagementRedDot dot);
    void HideRedDot(GuildManagementRedDot dot);
    /// Shows the rename button with its dot while the guild holds a rename ticket.
    void ShowChangeName(bool hasTicket);
    int32_t ShownMark() const { return _selectGuildMark; }

    void OnClick_Btn_SaveGuildInfo();
    void OnClick_ChangeGuildName();
    /// Refuses an empty name, a listed word, a character a guild name may not hold and a name of 9 units or more.
    void Send_C2S_Change_GuildName(const std::string& text);
    void OnClick_ChangeGuildMark();
    void OnClick_Btn_GuildDestroy();
    void Send_C2S_Guild_Destroy();
    void Send_C2S_Guild_Leave();

private:
    void Recv_S2C_Guild_InfoModify(uint8_t result);
    void Recv_S2C_Guild_Destroy(int16_t result);
    void Recv_S2C_Guild_Leave(int16_t result);
    void Recv_S2C_Change_GuildName(uint8_t result, uint8_t changeTicketCount);
    void DrawChangeName();

    Ref<Label> Label_GuildName, SL_GuildNotice, SL_GuildProfile, SL_BtnMarkChange, SL_JoinType, SL_PlayRule, SL_BtnSave,
        SL_BtnDestroy, SL_BtnChangeName;
    Ref<Button> Btn_ChangeName, Btn_MarkChange, Btn_Save, Btn_Destroy;
    Ref<Sprite> Sprite_GuildBg, Sprite_GuildMark;
    Ref<InputField> Input_Notice, Input_Profile;
    Ref<Widget> Obj_NoticeEdit, Obj_ProfileEdit;
    std::vector<Ref<Widget>> Sprite_RedDot;
    std::vector<Ref<Toggle>> Toggles_GuildJoinType, Toggle_GuildPolicy;
    std::vector<Ref<Label>> Label_GuildJoinType, Label_GuildPolicy;

    int32_t _selectGuildMark = 0;
    std::string _guildName;
};

}  // namespace vosk
