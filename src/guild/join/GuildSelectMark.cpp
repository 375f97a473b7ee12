/*
 * Lets the player build a guild mark from three groups of toggles and hands the result to the page
 * that opened the selector. Show remembers that caller and turns its current mark into toggle
 * positions. From then on the toggles themselves hold the choice, and SelectedMark works the
 * number out from them for the preview and for confirming. Hide closes the selector and brings the
 * caller back.
 */
#include "guild/join/GuildSelectMark.h"

#include <fmt/format.h>

#include "foundation/util/ColorString.h"
#include "guild/core/GuildManagementUI.h"
#include "guild/core/GuildUI.h"
#include "guild/join/GuildCreateUI.h"
#include "guild/join/PopupGuildMarkChange.h"
#include "platform/Random.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/Toggle.h"

namespace vosk {
namespace {

/// The first toggle that is on, or 0.
int FirstOn(const std::vector<Ref<Toggle>>& toggles) {
    // Scans upwards, so the lowest index wins if several are on.
    for (size_t i = 0; i < toggles.size(); ++i) {
        if (toggles[i]->Value()) return static_cast<int>(i);
    }
    return 0;
}

// A part beyond the toggles selects the first.
void SwitchOn(const std::vector<Ref<Toggle>>& toggles, int index) {
    // An empty group has no first toggle to fall back on, so indexing it would read out of bounds.
    if (toggles.empty()) return;
    toggles[index >= 0 && index < std::ssize(toggles) ? index : 0]->SetValue(true);
}

}  // namespace

void GuildSelectMark::Declare(ClassInfo& type) {
    VOSK_FIELDS(Toggle_Bg, Toggle_Color, Toggle_Mark, Sprite_Bg, Sprite_Color, Sprite_Mark, Sprite_PreviewBg,
                Sprite_PreviewMark, SL_Title, SL_Pattern, SL_Color, SL_Shape, SL_BtnConfirm, SL_BtnCancel, SL_BtnAuto);
    VOSK_METHODS(OnChangeToggle, OnClick_Confirm, OnClick_Cancel, OnClick_Auto);
}

void GuildSelectMark::OnCreate() {
    // Indexes count from 0 but sprite names from 01, so index 0 gets Img_GuildMark_Bg01.
    for (size_t i = 0; i < Sprite_Bg.size(); ++i)
        Sprite_Bg[i]->SetSpriteName(fmt::format("Img_GuildMark_Bg{:02}", i + 1));
    for (size_t i = 0; i < Sprite_Mark.size(); ++i)
        Sprite_Mark[i]->SetSpriteName(fmt::format("Img_GuildMark_Mark{:02}", i + 1));
    const auto& colors = ColorString::GuildMarkColor;
    // Stops at the shorter of the two lists, so a sprite without a colour keeps the one it has.
    for (size_t i = 0; i < Sprite_Color.size() && i < colors.size(); ++i) Sprite_Color[i]->SetColor(colors[i]);
}

void GuildSelectMark::OnStart() {
    SL_Title->SetText(GetText("Guild_Guide_GuildMarkChoice"));
    SL_Pattern->SetText(GetText("Guild_Guide_MarkPattern"));
    SL_Color->SetText(GetText("Guild_Guide_MarkColor"));
    SL_Shape->SetText(GetText("Guild_Guide_MarkShape"));
    SL_BtnConfirm->SetText(GetText("Btn_Guild_Confirmation"));
    SL_BtnCancel->SetText(GetText("Btn_Guild_Cancle"));
    SL_BtnAuto->SetText(GetText("Btn_Guild_AutoChoice"));
}

void GuildSelectMark::Show(Type type) {
    _type = type;
    SetActive(true);
    int32_t mark = 0;
    if (type == ManagementUI && Guild::Instance) mark = Guild::Instance->_guildInfo.guildmark;
    if (type == CreatUI && GuildCreateUI::Instance) mark = GuildCreateUI::Instance->SelectGuildMark();
    // Read as six digits: two each for the background, the colour and the shape.
    const std::string digits = fmt::format("{:06}", mark);
    // A mark of 10203 is padded to 010203 and selects toggles 1, 2 and 3, counted from 0. A number
    // of more than six digits gives 0 for each part.
    const auto part = [&](size_t at) { return digits.size() == 6 ? std::stoi(digits.substr(at, 2)) : 0; };
    SwitchOn(Toggle_Bg, part(0));
    SwitchOn(Toggle_Color, part(2));
    SwitchOn(Toggle_Mark, part(4));
    // Called directly so that the preview is drawn even if no toggle changed its value.
    OnChangeToggle();
}

void GuildSelectMark::Hide() {
    // Takes the caller and clears it in one step, so a second Hide brings no page back.
    const Type type = std::exchange(_type, None);
    SetActive(false);
    if (type == ManagementUI && GuildManagementUI::Instance) GuildManagementUI::Instance->ReturnUI();
    if (type == CreatUI && GuildCreateUI::Instance) GuildCreateUI::Instance->Show();
}

int32_t GuildSelectMark::SelectedMark() const {
    return GuildUI::GetGuildEmblemToInt(FirstOn(Toggle_Bg), FirstOn(Toggle_Color), FirstOn(Toggle_Mark));
}

void GuildSelectMark::OnChangeToggle() {
    GuildUI::SetGuildEmblem(SelectedMark(), *Sprite_PreviewBg, *Sprite_PreviewMark);
}

void GuildSelectMark::OnClick_Confirm() {
    const int32_t mark = SelectedMark();
    if (_type == ManagementUI) {
        // The selector stays open under the pop-up, which closes it once the server has answered.
        PopupGuildMarkChange::Instance->Show(mark);
    } else if (_type == CreatUI) {
        GuildCreateUI::Instance->SetGuildMark(mark);
        Hide();
    }
}

void GuildSelectMark::OnClick_Cancel() { Hide(); }

void GuildSelectMark::OnClick_Auto() {
    for (const auto* group : {&Toggle_Bg, &Toggle_Color, &Toggle_Mark}) {
        // Each group is drawn independently, and SwitchOn turns an index outside the group into 0.
        if (!group->empty()) SwitchOn(*group, Random::Range(0, static_cast<int>(group->size())));
    }
    OnChangeToggle();
}

}  // namespace vosk
