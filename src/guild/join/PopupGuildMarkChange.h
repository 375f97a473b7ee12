#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class Label;
class Sprite;

/// Asks a manager to pay for the guild's new mark, and sends the change.
class PopupGuildMarkChange : public WindowUI {
    VOSK_COMPONENT(PopupGuildMarkChange, WindowUI)

public:
    static inline Ref<PopupGuildMarkChange> Instance;

    void OnCreate() override;
    void OnStart() override;
    using WindowUI::Show;
    void Show(int32_t mark);
    void Hide() override;
    int32_t Mark() const { return _mark; }

    void OnClickConfirm();
    void OnClickCancel();
    void Send_C2S_Guild_MarkModify();

private:
    void Recv_S2C_Guild_MarkModify(uint8_t result);

    Ref<Sprite> Sprite_GuildBg, Sprite_GuildMark;
    Ref<Label> SL_Title, SL_CostGuide, SL_ChangeCheck, SL_NowPrice, Label_Price, Label_Gold, SL_BtnCancel,
        SL_BtnConfirm;
    int32_t _mark = 0;
};

}  // namespace vosk
