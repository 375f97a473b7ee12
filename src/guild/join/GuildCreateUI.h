#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class InputField;
class Label;
class Sprite;
class Toggle;

/// The guild window's page for founding a guild: its name, introduction, rules and mark, for a price in gold.
class GuildCreateUI : public Component {
    VOSK_COMPONENT(GuildCreateUI, Component)

public:
    static inline Ref<GuildCreateUI> Instance;

    void OnStart() override;

    /// Also draws the chosen mark again.
    void Show();
    void Hide();
    void SetGuildMark(int32_t mark);
    int32_t SelectGuildMark() const { return _selectGuildMark; }

    void OnClick_SelectGuildMark();
    void OnClick_GuildCreate();
    /// Refuses a name with a listed word or a character a guild name may not hold; sends nothing then.
    void Send_C2S_Guild_Create();

private:
    void Recv_S2C_Guild_Create(int16_t result);

    Ref<Sprite> Sprite_GuildBg, Sprite_GuildMark;
    Ref<InputField> Input_GuildName, Input_GuildIntroduction;
    std::vector<Ref<Toggle>> Toggle_GuildJoinType, Toggle_GuildPolicy;
    std::vector<Ref<Label>> Label_GuildJoinType, Label_GuildPolicy;
    Ref<Label> SL_EnterGuildName, SL_NameCantUse, SL_JoinRule, SL_PlayRule, SL_Introduction, SL_CreateRule, SL_Rule,
        SL_BtnChoiceMark, SL_BtnCreate, SL_Tip;

    int32_t _selectGuildMark = 0;
};

}  // namespace vosk
