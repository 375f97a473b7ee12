#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Label;
class Sprite;
class Toggle;

/// The guild mark's selector: a background, a colour and a shape, for the founding page or for the management tab,
/// which it hides while it shows and brings back as it closes.
class GuildSelectMark : public Component {
    VOSK_COMPONENT(GuildSelectMark, Component)

public:
    /// The caller to return to.
    enum Type { None, CreatUI, ManagementUI };

    static inline Ref<GuildSelectMark> Instance;

    void OnCreate() override;
    void OnStart() override;

    /// Switches on the toggles of the caller's current mark.
    void Show(Type type);
    void Hide();
    Type CurrentType() const { return _type; }
    /// The mark that the toggles make.
    int32_t SelectedMark() const;

    void OnChangeToggle();
    void OnClick_Confirm();
    void OnClick_Cancel();
    void OnClick_Auto();

private:
    Type _type = None;
    std::vector<Ref<Toggle>> Toggle_Bg, Toggle_Color, Toggle_Mark;
    std::vector<Ref<Sprite>> Sprite_Bg, Sprite_Color, Sprite_Mark;
    Ref<Sprite> Sprite_PreviewBg, Sprite_PreviewMark;
    Ref<Label> SL_Title, SL_Pattern, SL_Color, SL_Shape, SL_BtnConfirm, SL_BtnCancel, SL_BtnAuto;
};

}  // namespace vosk
